#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

namespace orvell {

/// How the local stand-in of one kind of advert behaves.
struct AdvertBehaviour {
  enum class Load {
    Fills,   ///< An advert is ready `loadSeconds` after each request.
    NoFill,  ///< Each request fails after `loadSeconds`: no advert is to be had.
    Never,   ///< A request never ends.
  };

  Load load = Load::Fills;
  double loadSeconds = 1;  ///< Real seconds.
  bool showFails = false;  ///< A ready advert fails to show.
  double revenue = 0.01;   ///< US dollars that one impression earns.
};

/// `services.yaml` in the data folder: the services' keys and unit ids, and how the local stand-ins behave.
///
///     keys: {mediationAppKey: 4d1f2a7c, attributionDevKey: ..., appOpenUnits: [..., ..., ...], adPlatform: ...}
///     network: {offline: true}
///     adverts:
///       rewarded: {load: fills, loadSeconds: 1, showFails: false, revenue: 0.012, rewardReportDelay: 3}
///       interstitial: {load: noFill}
///       banner: {load: never}
///       appOpen: {load: fills, tiers: [noFill, noFill, fills]}
///     analytics: {readiness: ready, readySeconds: 1}   # or fails, or never
///     remoteConfig: {fetchSeconds: 0.5}
///     review: {request: fails, launch: works}
///     events: {limitBytes: 1048576}
///
/// Every entry may be left out.
struct ServicesConfig {
  enum class Readiness { Ready, Fails, Never };

  /// The defaults when the file is missing; the defaults and one log line when it cannot be read.
  static ServicesConfig Read(const std::filesystem::path& file);
  /// The settings of a file's text, named `name` in the log line that a text that cannot be read gets.
  static ServicesConfig FromText(const std::string& text, const std::string& name);
  /// The running game's, as read when its services were set up.
  static ServicesConfig& Current();

  // Keys and unit ids.
  std::string mediationAppKey = "4d1f2a7c";
  std::string mediationAppKeyOther = "9b3e5c1a7";  ///< Another platform's; not used.
  std::string attributionDevKey = "orvellLocalDevKey";
  std::array<std::string, 3> appOpenUnits{"TIER_1_HERE", "TIER_2_HERE", "TIER_3_HERE"};
  std::string adPlatform = "orvell_local_mediation";  ///< What impression reports name as the advertising platform.

  // The stand-ins.
  bool offline = false;
  AdvertBehaviour rewarded{.revenue = 0.012};
  AdvertBehaviour interstitial{.revenue = 0.008};
  AdvertBehaviour banner{.revenue = 0.0006};
  AdvertBehaviour appOpen{.revenue = 0.01};
  std::array<AdvertBehaviour::Load, 3> appOpenTiers{};
  /// Real seconds after a finished rewarded advert closes at which its reward is reported; negative never reports
  /// it. Zero reports it as the advert ends, before it closes.
  double rewardReportDelay = 0;
  Readiness readiness = Readiness::Ready;
  double readySeconds = 1;  ///< Real seconds until the analytics readiness check answers.
  double fetchSeconds = 0.5;
  bool reviewRequestFails = false;
  bool reviewLaunchFails = false;
  std::size_t eventsLimitBytes = std::size_t{1} << 20;
};

}  // namespace orvell
