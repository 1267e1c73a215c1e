/*
 * Remembers one main view by plain pointer, beside a ticket of its owner; once the ticket is no
 * longer valid, `Main` gives null instead.
 */
#include "engine/ui/world_view.h"

#include "engine/core/engine_local.h"

namespace orvell::ui {
namespace {

struct MainView {
  Ticket owner;
  const WorldView* view = nullptr;
};

}  // namespace

const WorldView* WorldView::Main() {
  const MainView& main = EngineLocal<MainView>();
  return main.owner.IsValid() ? main.view : nullptr;
}

void WorldView::SetMain(const Tracked& owner, const WorldView& view) {
  EngineLocal<MainView>() = {owner.GetTicket(), &view};
}

}  // namespace orvell::ui
