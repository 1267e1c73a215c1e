#include "screens/run/waiting_showings.h"

#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/ui_base.h"

namespace orvell {
namespace {

/// What waited goes with a run that has ended.
bool RunIsOver() { return GameplayManager::Instance->State() == GameState::MainUi; }

}  // namespace

WaitingShowings::WaitingShowings(UIBase& screen) : screen(screen), later(screen) {}

bool WaitingShowings::Defer() {
  if (!screen.Object().IsActiveInScene()) return false;
  ++count;
  return true;
}

void WaitingShowings::OpenNext() {
  if (count == 0) return;
  if (RunIsOver()) {
    count = 0;
    return;
  }
  // At the end of this frame, when the close has put the screen away.
  later.After(Wait::EndOfFrame(), [this] {
    if (count == 0) return;
    --count;
    if (RunIsOver()) {
      count = 0;
      return;
    }
    screen.Show();
  });
}

}  // namespace orvell
