#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace orvell {

struct FieldSource;

/// What a request for an advert led to. Requests give the first four.
enum class AdStatus {
  NoInternet,
  ShowVideoReward,
  ShowInterstitial,
  NoVideo,
  NoInterstitialReward,
  NoVideoNoInterstitialReward
};

/// The outcome of the rewarded advert on screen.
enum class ShowAdsResult { Skipped, Finished, Failed };

/// The kinds of advert in use. Only `Inter`, `Banner` and `Reward` change anything.
enum class TypeAds { Inter = 1, Banner = 2, Reward = 4, Inter_Reward = 8, MRec = 16, AOA = 32 };
/// Content names a kind by its name.
void ReadValue(const FieldSource& source, TypeAds& value);

/// A provider of adverts, behind the advert facade.
class IAds : public Component {
 public:
  virtual void InitInfo() = 0;
  virtual void ShowInterstitial(const std::string& placement, Action adsClosed) = 0;
  virtual void ShowVideo(const std::string& placement, Action OnRewarded) = 0;
  virtual AdStatus ShowRewardedAdsStatus(Action actionReward, const std::string& placement, bool isAutoLogFirebase) = 0;
  virtual AdStatus ShowInterAdsStatus(Action actionReward, const std::string& placement, bool isAutoLogFirebase) = 0;
  virtual void ActiveBanner(bool isActive) = 0;
};

}  // namespace orvell
