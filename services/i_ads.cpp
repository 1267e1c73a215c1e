/*
 * Turns a content node's text into an advert kind by searching a fixed table of six names, and
 * fails the node when no name matches.
 */
#include "services/i_ads.h"

#include <array>
#include <utility>

#include "engine/content/field_source.h"

namespace orvell {

void ReadValue(const FieldSource& source, TypeAds& value) {
  // The comparison is exact, case included: "Banner" gives TypeAds::Banner, while "banner" matches
  // no entry and reaches the failure after the loop.
  static constexpr std::array<std::pair<std::string_view, TypeAds>, 6> kNames{{{"Inter", TypeAds::Inter},
                                                                               {"Banner", TypeAds::Banner},
                                                                               {"Reward", TypeAds::Reward},
                                                                               {"Inter_Reward", TypeAds::Inter_Reward},
                                                                               {"MRec", TypeAds::MRec},
                                                                               {"AOA", TypeAds::AOA}}};
  for (const auto& [name, kind] : kNames) {
    if (source.node.Text() == name) {
      value = kind;
      return;
    }
  }
  source.node.Fail("'" + source.node.text + "' is no TypeAds");
}

}  // namespace orvell
