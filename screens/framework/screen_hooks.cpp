#include "screens/framework/screen_hooks.h"

#include "engine/core/engine_local.h"

namespace orvell {

ScreenHooks& Hooks() { return EngineLocal<ScreenHooks>(); }

}  // namespace orvell
