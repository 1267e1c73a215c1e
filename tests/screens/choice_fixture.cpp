#include "tests/screens/choice_fixture.h"

namespace orvell {
namespace {

const Registered<HeldAds> kHeldAds;

}  // namespace
}  // namespace orvell
