/*
 * Switches the filled part of a star on or off and replays its blink; InitIcon leaves the star's
 * own object alone, so callers show that themselves.
 */
#include "screens/run/icon_star.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"

namespace orvell {
namespace {

const Registered<IconStar> kIconStar;

}  // namespace

void IconStar::Describe(Fields& fields) {
  fields("IconShow", IconShow);
  fields("anim", anim);
}

void IconStar::StarBlink() { anim->Replay(starBlinkAnim); }

void IconStar::InitIcon(bool show) { IconShow->Object().SetActive(show); }

}  // namespace orvell
