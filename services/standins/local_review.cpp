/*
 * Plays the store's review flow in two timed steps, where a request issues a ticket and a launch
 * spends it, with `issued` as the link between them.
 */
#include "services/standins/local_review.h"

#include <fmt/core.h>

#include "engine/core/log.h"

namespace orvell {
namespace {

/// Real seconds that each step takes.
constexpr double kStepSeconds = 0.3;

}  // namespace

LocalReview::LocalReview(const ServicesConfig& config)
    : requestFails(config.reviewRequestFails), launchFails(config.reviewLaunchFails) {}

void LocalReview::RequestReviewFlow(std::function<void(std::optional<ReviewTicket> ticket, int error)> done) {
  timers.After(Wait::RealSeconds(kStepSeconds), [this, done] {
    if (requestFails) {
      done(std::nullopt, kRequestFailed);
      return;
    }
    // "review-2" replaces "review-1", which can then no longer be launched.
    issued = fmt::format("review-{}", ++tickets);
    done(ReviewTicket{issued}, 0);
  });
}

void LocalReview::LaunchReviewFlow(const ReviewTicket& ticket, std::function<void(int error)> done) {
  timers.After(Wait::RealSeconds(kStepSeconds), [this, id = ticket.id, done] {
    // `issued` is empty before a request and after a launch, so an empty id would match it and
    // needs its own check.
    if (id.empty() || id != issued) {
      done(kUnknownTicket);
      return;
    }
    issued.clear();  // A ticket serves once.
    // The ticket is spent by now, so even a failed launch needs a new request.
    if (launchFails) {
      done(kLaunchFailed);
      return;
    }
    Log::Info("review: the store's review flow would be open now");
    done(0);
  });
}

}  // namespace orvell
