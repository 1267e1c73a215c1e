#pragma once

#include <string>

namespace orvell {

/// One result of a boss chest: a skill key, or "Coin_Chest", and the level that it grants.
struct UpgradeResult {
  std::string key;
  int level = 1;

  bool operator==(const UpgradeResult&) const = default;
};

}  // namespace orvell
