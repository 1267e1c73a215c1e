/*
 * Answers load requests with placeholder adverts, whose outcome is set by the tier that the unit
 * id belongs to. A filled request hands its caller an advert that can be shown once; showing it
 * pauses the game, puts up the card and reports through the advert's own event handlers. Closing
 * the card resumes the game before the dismissal is reported.
 */
#include "services/standins/local_app_open.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/platform/device.h"
#include "services/standins/advert_card.h"

namespace orvell {
namespace {

/// One loaded placeholder advert. It stays alive while its card is up, whoever lets go of it.
class LocalAppOpenAd : public AppOpenAd, public std::enable_shared_from_this<LocalAppOpenAd> {
 public:
  LocalAppOpenAd(bool showFails, double revenue) : showFails(showFails), revenue(revenue) {}

  void Show() override {
    if (shown) return;
    // Set before the outcome is known, so an advert that fails to show is spent too.
    shown = true;
    const auto keep = shared_from_this();  // Its handlers may let go of it.
    if (showFails) {
      if (const auto failed = events.failedToPresent) failed("the advert could not be shown");
      return;
    }
    Application::Pause();
    AdvertCard& card = AdvertCard::Show("APP OPEN", "Shown as the game opens or comes back.");
    // The card's handler owns a reference to the advert, so `events` is still there when the card
    // closes. This needs the advert to be held by a shared_ptr, as Load creates it.
    card.onClose = [self = shared_from_this()](bool /*finished*/) {
      Application::Resume();
      if (const auto dismissed = self->events.dismissed) dismissed();
    };
    if (const auto presented = events.presented) presented();
    if (const auto impression = events.impressionRecorded) impression();
    if (const auto paid = events.paid) paid("USD", revenue);
  }

 private:
  bool showFails;
  double revenue;
  bool shown = false;
};

}  // namespace

LocalAppOpen::LocalAppOpen(const ServicesConfig& config) : config(config) {}

void LocalAppOpen::Initialize(std::function<void()> done) {
  timers.After(Wait::NextFrame(), [done] { done(); });
}

void LocalAppOpen::Load(const std::string& unitId, ScreenOrientation /*orientation*/, Loaded done) {
  ++requests;
  const auto& units = config.appOpenUnits;
  // The position in the list picks the tier: the second unit id gives index 1 and so
  // `appOpenTiers[1]`. An id that is not listed gets no fill, and one listed twice uses its first
  // place.
  const auto tier = std::ranges::find(units, unitId);
  const AdvertBehaviour::Load load =
      tier != units.end() ? config.appOpenTiers[tier - units.begin()] : AdvertBehaviour::Load::NoFill;
  // Without a connection even such a tier goes on to the timer, and fails there with "no
  // internet".
  if (load == AdvertBehaviour::Load::Never && Device::IsReachable()) return;
  timers.After(Wait::RealSeconds(config.appOpen.loadSeconds), [this, load, done] {
    if (!Device::IsReachable()) {
      done(nullptr, "no internet");
    } else if (load != AdvertBehaviour::Load::Fills) {
      done(nullptr, "no fill");
    } else {
      done(std::make_shared<LocalAppOpenAd>(config.appOpen.showFails, config.appOpen.revenue), "");
    }
  });
}

}  // namespace orvell
