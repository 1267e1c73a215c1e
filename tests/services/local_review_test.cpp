/*
 * Walks the two-step review flow, a request that hands out a ticket and a launch that uses it up,
 * and checks the error code of each step. Answers come through callbacks while frames run.
 */
#include <gtest/gtest.h>

#include "services/standins/local_review.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

class ReviewTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }

  /// The error codes of the request and of the launch; -1 for a step that did not answer or was not taken.
  std::pair<int, int> Flow(const ServicesConfig& config) {
    // Must live until `Run` returns, because the request's callback uses it by reference to
    // launch.
    LocalReview review(config);
    std::pair<int, int> errors{-1, -1};
    review.RequestReviewFlow([&](std::optional<ReviewTicket> ticket, int error) {
      // The code is kept even without a ticket; a failed request then never launches, and the
      // second number stays -1.
      errors.first = error;
      if (ticket) review.LaunchReviewFlow(*ticket, [&](int launched) { errors.second = launched; });
    });
    Run(1);
    return errors;
  }
};

TEST_F(ReviewTest, EachStepEndsInSuccessOrItsErrorCode) {
  EXPECT_EQ(Flow({}), std::make_pair(0, 0));
  EXPECT_EQ(Flow({.reviewRequestFails = true}), std::make_pair(LocalReview::kRequestFailed, -1));
  EXPECT_EQ(Flow({.reviewLaunchFails = true}), std::make_pair(0, LocalReview::kLaunchFailed));
}

TEST_F(ReviewTest, ATicketServesOnceAndAnUnknownOneIsRefused) {
  LocalReview review({});
  std::optional<ReviewTicket> issued;
  review.RequestReviewFlow([&](std::optional<ReviewTicket> ticket, int) { issued = std::move(ticket); });
  Run(0.5);
  ASSERT_TRUE(issued);
  std::vector<int> errors;
  review.LaunchReviewFlow(*issued, [&](int error) { errors.push_back(error); });
  // Lets the first launch finish, so that the next one meets a spent ticket.
  Run(0.5);
  review.LaunchReviewFlow(*issued, [&](int error) { errors.push_back(error); });
  review.LaunchReviewFlow({"made-up"}, [&](int error) { errors.push_back(error); });
  Run(0.5);
  // One success, then the same refusal for a used ticket and for one never issued.
  EXPECT_EQ(errors, (std::vector<int>{0, LocalReview::kUnknownTicket, LocalReview::kUnknownTicket}));
}

}  // namespace
}  // namespace orvell
