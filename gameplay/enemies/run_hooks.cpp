/*
 * Get returns a reference to the RunHooks that EngineLocal supplies.
 */
#include "gameplay/enemies/run_hooks.h"

#include "engine/core/engine_local.h"

namespace orvell {

RunHooks& RunHooks::Get() { return EngineLocal<RunHooks>(); }

}  // namespace orvell
