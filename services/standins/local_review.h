#pragma once

#include "engine/core/handle.h"
#include "engine/time/disposables.h"
#include "services/review_service.h"
#include "services/services_config.h"

namespace orvell {

/// The store's review flow in the local build: each step answers a moment later, and fails if `services.yaml` says.
class LocalReview : public ReviewService, private Tracked {
 public:
  static constexpr int kRequestFailed = 1;
  static constexpr int kLaunchFailed = 2;
  static constexpr int kUnknownTicket = 3;

  explicit LocalReview(const ServicesConfig& config);

  void RequestReviewFlow(std::function<void(std::optional<ReviewTicket> ticket, int error)> done) override;
  void LaunchReviewFlow(const ReviewTicket& ticket, std::function<void(int error)> done) override;

 private:
  const bool requestFails;
  const bool launchFails;
  Disposables timers{*this};
  int tickets = 0;
  std::string issued;  ///< The ticket that may be launched.
};

}  // namespace orvell
