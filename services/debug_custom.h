#pragma once

#include "foundation/debug_custom.h"

namespace orvell::sdk {

/// The services layer's own debug log, which does as the game's does: nothing.
using DebugCustom = orvell::DebugCustom;

}  // namespace orvell::sdk
