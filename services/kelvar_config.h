#pragma once

#include <string_view>

namespace orvell {

/// The services layer's names of the game. No operation reads them.
struct KelvarConfig {
  static constexpr std::string_view VersionName = "0.0.1";
  static constexpr int versionCode = 100001;
  static constexpr std::string_view ProductName = "ProductName";
  static constexpr std::string_view PackageName = "com.lumtic.kelvar.name";
  static constexpr std::string_view StoreLink = "https://orvell.example/rate";
  static constexpr std::string_view OtherStoreAppId = "0000000000";
};

}  // namespace orvell
