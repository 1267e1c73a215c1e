#include "screens/shop/earned_reward.h"

#include "services/ads_manager.h"
#include "services/sdk_kv_manager.h"

namespace orvell::EarnedReward {

void Watch(const std::string& placement, Action reward) {
  const SDKKVManager* root = SDKKVManager::Instance;
  AdsManager* ads = root != nullptr ? root->AdsManager() : nullptr;
  if (ads != nullptr) ads->ShowRewardedAd(std::move(reward), placement);
}

}  // namespace orvell::EarnedReward
