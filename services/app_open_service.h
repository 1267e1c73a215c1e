#pragma once

#include <functional>
#include <memory>
#include <string>

namespace orvell {

/// An app-open advert that has loaded. Its events arrive on the main thread.
class AppOpenAd {
 public:
  struct Events {
    std::function<void()> dismissed;
    std::function<void(const std::string& message)> failedToPresent;
    std::function<void()> presented;
    std::function<void()> impressionRecorded;
    std::function<void(const std::string& currencyCode, double value)> paid;
  };

  virtual ~AppOpenAd() = default;
  virtual void Show() = 0;

  Events events;
};

enum class ScreenOrientation { Portrait, Landscape };

/// The service of full-screen adverts that are shown when the game opens or comes back to the foreground.
class AppOpenService {
 public:
  using Loaded = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

  virtual ~AppOpenService() = default;
  /// `done` runs on the main thread.
  virtual void Initialize(std::function<void()> done) = 0;
  /// `done` runs on the main thread, with the advert or with the load error's text.
  virtual void Load(const std::string& unitId, ScreenOrientation orientation, Loaded done) = 0;
};

}  // namespace orvell
