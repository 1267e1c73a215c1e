/*
 * Ties input to the running engine, so the next one starts with no events waiting.
 */
#include "engine/input/input.h"

#include "engine/core/engine_local.h"

namespace orvell {

Input& Input::Current() { return EngineLocal<Input>(); }

}  // namespace orvell
