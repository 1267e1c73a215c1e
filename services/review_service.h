#pragma once

#include <functional>
#include <optional>
#include <string>

namespace orvell {

/// Leave to open the store's review flow once.
struct ReviewTicket {
  std::string id;
};

/// The store's in-game review flow: a ticket is requested, then the flow is launched with it. Each step ends on the
/// main thread, in success (error code 0) or an error code.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewTicket> ticket, int error)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewTicket& ticket, std::function<void(int error)> done) = 0;
};

}  // namespace orvell
