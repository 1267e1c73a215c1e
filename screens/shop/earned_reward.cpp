/*
 * Passes the reward to the advert manager; without a manager, no advert is shown and the reward
 * never runs.
 */
#include "screens/shop/earned_reward.h"

#include "services/ads_manager.h"
#include "services/sdk_kv_manager.h"

namespace orvell::EarnedReward {

void Watch(const std::string& placement, Action reward) {
  if (AdsManager* ads = SDKKVManager::Adverts()) ads->ShowRewardedAd(std::move(reward), placement);
}

}  // namespace orvell::EarnedReward
