#pragma once

#include <string>

#include "engine/core/callback.h"

namespace orvell {

/// The rewarded adverts of the shop and its popups. What they pay belongs to the profile, not to a screen: an
/// advert watched to its end pays even when its reward is reported after the popup has closed.
namespace EarnedReward {

/// `reward` runs once for an advert watched to its end, and never for one skipped, failed or not shown.
void Watch(const std::string& placement, Action reward);

}  // namespace EarnedReward
}  // namespace orvell
