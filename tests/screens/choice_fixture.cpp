#include "tests/screens/choice_fixture.h"

namespace orvell {
namespace {

const Registered<HeldAds> kHeldAds;
const Registered<HeldStick> kHeldStick;

}  // namespace
}  // namespace orvell
