/*
 * Plays the part of an advert mediation service, with one slot each for interstitial, rewarded and
 * banner adverts. Load takes a slot from empty through loading to ready, and showing an
 * interstitial or rewarded advert empties it again, while a banner keeps its slot until it is
 * destroyed. Results reach the game as raised events. Full-screen adverts pause the game until
 * their card closes. Init must have finished by the time a load ends, or that load fails.
 */
#include "services/standins/local_mediation.h"

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "services/standins/advert_card.h"
#include "services/standins/raise.h"

namespace orvell {
namespace {

/// Real seconds that starting takes.
constexpr double kInitSeconds = 0.2;
constexpr int kNoFill = 509;
constexpr int kShowFailed = 520;
constexpr int kBannerNoFill = 606;

}  // namespace

LocalMediation::LocalMediation(const ServicesConfig& config) : config(config) {}

void LocalMediation::Init(const std::string& appKey) {
  if (initialising || initialised) return;
  // No flag is set here, so a later call with a key can still start the service.
  if (appKey.empty()) {
    Log::Error("advert mediation cannot start without an application key");
    return;
  }
  initialising = true;
  timers.After(Wait::RealSeconds(kInitSeconds), [this] {
    initialised = true;
    Raise(events.initCompleted);
  });
}

void LocalMediation::Load(Slot& slot, const AdvertBehaviour& behaviour, const Callback<void(bool)>& done) {
  // A request for a busy or filled slot is dropped, and its `done` is not called.
  if (slot.loading || slot.ready) return;
  slot.loading = true;
  if (behaviour.load == AdvertBehaviour::Load::Never && Device::IsReachable()) return;  // It stays loading.
  timers.After(Wait::RealSeconds(behaviour.loadSeconds), [this, &slot, fills = behaviour.load, done] {
    slot.loading = false;
    // Judged when the wait ends, not when it begins: a load asked for together with Init fails
    // after 0.1 seconds, as starting takes 0.2, but can fill after 1 second.
    slot.ready = initialised && Device::IsReachable() && fills == AdvertBehaviour::Load::Fills;
    // `loading` is already cleared, so after a failure the handler may ask for another load
    // straight away.
    done(slot.ready);
  });
}

std::string LocalMediation::WhyNoAdvert() const {
  // Checked first, so a load that ends before the start is complete gives this reason even without
  // a connection.
  if (!initialised) return "not started";
  return Device::IsReachable() ? "no fill" : "no internet";
}

void LocalMediation::LoadInterstitial() {
  Load(interstitial, config.interstitial, [this](bool filled) {
    if (filled) {
      Raise(events.interstitialReady);
    } else {
      Raise(events.interstitialLoadFailed, AdError{kNoFill, WhyNoAdvert()});
    }
  });
}

void LocalMediation::ShowInterstitial() {
  // The advert is spent whether or not it then shows, so the next one needs a new
  // LoadInterstitial.
  const bool ready = std::exchange(interstitial.ready, false);
  if (!ready || config.interstitial.showFails) {
    Later([this, ready] {
      Raise(events.interstitialShowFailed,
            AdError{kShowFailed, ready ? "the advert could not be shown" : "no advert is ready"});
    });
    return;
  }
  Application::Pause();
  AdvertCard& card = AdvertCard::Show("INTERSTITIAL", "The game waits until it is closed.");
  // Set before the events below are raised, so a handler that closes the card at once still
  // resumes the game. It holds a bare `this`, so the service must outlive the card.
  card.onClose = [this](bool /*finished*/) {
    Application::Resume();
    Raise(events.interstitialClosed);
  };
  Raise(events.interstitialOpened);
  Raise(events.interstitialShowSucceeded);
  Impression("interstitial", "DefaultInterstitial", config.interstitial.revenue);
}

void LocalMediation::LoadRewardedVideo() {
  Load(rewarded, config.rewarded, [this](bool filled) {
    // A failed load raises nothing here; availability simply does not turn true.
    if (filled) Raise(events.rewardedAvailabilityChanged, true);
  });
}

void LocalMediation::ShowRewardedVideo(const std::string& placement) {
  const bool ready = std::exchange(rewarded.ready, false);
  if (ready) Raise(events.rewardedAvailabilityChanged, false);
  if (!ready || config.rewarded.showFails) {
    Later([this, ready] {
      Raise(events.rewardedShowFailed,
            AdError{kShowFailed, ready ? "the advert could not be shown" : "no advert is ready"});
    });
    // Only a spent advert is replaced; with none ready, no new load is asked for.
    if (ready) LoadRewardedVideo();
    return;
  }
  Application::Pause();
  AdvertCard& card = AdvertCard::Show("REWARDED", "Watch it to the end for the reward; closing early gives none.");
  const double delay = config.rewardReportDelay;
  card.onFinished = [this, placement, delay] {
    // With a delay of 0 the reward is reported here, as the countdown ends and before the card
    // closes. Any other delay leaves it to `onClose`.
    if (delay != 0) return;
    Raise(events.rewardedEnded);
    Raise(events.rewardedRewarded, placement);
  };
  card.onClose = [this, placement, delay](bool finished) {
    Application::Resume();
    Raise(events.rewardedClosed);
    // A delay of 3 reports the reward 3 real seconds after closing, and a negative one not at all.
    // Closing after 2 of the card's 3 seconds leaves `finished` false, so no reward follows.
    if (finished && delay > 0) {
      timers.After(Wait::RealSeconds(delay), [this, placement] { Raise(events.rewardedRewarded, placement); });
    }
    // The next rewarded advert is requested on every close, whether or not the countdown ended.
    LoadRewardedVideo();
  };
  Raise(events.rewardedOpened);
  Raise(events.rewardedStarted);
  Impression("rewarded_video", placement, config.rewarded.revenue);
}

void LocalMediation::LoadBanner() {
  Load(banner, config.banner, [this](bool filled) {
    if (!filled) {
      Raise(events.bannerLoadFailed, AdError{kBannerNoFill, WhyNoAdvert()});
      return;
    }
    // Each newly filled banner may earn one impression.
    bannerCounted = false;
    Raise(events.bannerLoaded);
    // Comes after the event, so a handler that calls HideBanner keeps the banner off the screen.
    ShowBannerIfWanted();
  });
}

void LocalMediation::DisplayBanner() {
  // The wish is remembered, so a banner that is not ready yet appears once it has loaded.
  bannerWanted = true;
  ShowBannerIfWanted();
}

void LocalMediation::HideBanner() {
  bannerWanted = false;
  AdvertBanner::Hide();
}

void LocalMediation::DestroyBanner() {
  // Emptying the slot lets LoadBanner work again. `bannerWanted` is left as it is, so a later
  // banner can appear without another DisplayBanner.
  banner = {};
  AdvertBanner::Hide();
}

bool LocalMediation::IsBannerOnScreen() const { return AdvertBanner::Current() != nullptr; }

void LocalMediation::ShowBannerIfWanted() {
  if (!bannerWanted || !banner.ready) return;
  AdvertBanner::Show();
  // Hiding a banner and displaying it again shows the same advert, which is not counted twice.
  if (std::exchange(bannerCounted, true)) return;
  Impression("banner", "DefaultBanner", config.banner.revenue);
}

void LocalMediation::Impression(const std::string& adUnit, const std::string& placement, double revenue) {
  // One counter serves all three kinds and is raised first, so a count that becomes 12 gives
  // "local-000012".
  ++impressions;
  Raise(events.impressionSuccess, AdImpression{.auctionId = fmt::format("local-{:06}", impressions),
                                               .adUnit = adUnit,
                                               .country = "ZZ",
                                               .placement = placement,
                                               .adNetwork = "local_placeholder",
                                               .instanceName = "Local placeholder",
                                               .revenue = revenue});
}

}  // namespace orvell
