/*
 * Formats an advert impression as one line of labelled fields, writing "none" where the revenue is
 * absent.
 */
#include "services/mediation_service.h"

#include <fmt/core.h>

namespace orvell {

std::string AdImpression::ToString() const {
  return fmt::format(
      "auctionId: {}, adUnit: {}, country: {}, placement: {}, adNetwork: {}, instanceName: {}, revenue: {}", auctionId,
      adUnit, country, placement, adNetwork, instanceName, revenue ? fmt::format("{}", *revenue) : std::string("none"));
}

}  // namespace orvell
