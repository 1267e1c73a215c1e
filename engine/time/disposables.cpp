/*
 * Arms timers on the engine's scheduler under two tickets, the owner's and the set's own, so that
 * either one going invalid voids them.
 */
#include "engine/time/disposables.h"

#include "engine/core/engine_local.h"
#include "engine/time/scheduler.h"

namespace orvell {

void Disposables::After(Wait wait, Action action) {
  EngineLocal<Scheduler>().Arm({owner.GetTicket(), GetTicket(), wait, false, std::move(action)});
}

void Disposables::Every(Wait period, Action action) {
  EngineLocal<Scheduler>().Arm({owner.GetTicket(), GetTicket(), period, true, std::move(action)});
}

}  // namespace orvell
