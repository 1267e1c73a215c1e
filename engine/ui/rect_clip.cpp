/*
 * Registers `RectClip`, a marker component without fields or behaviour.
 */
#include "engine/ui/rect_clip.h"

namespace orvell::ui {

const Registered<RectClip> kRectClip;

}  // namespace orvell::ui
