/*
 * Gives the weapons two callbacks that look up the run's state and the vehicle at each call, not
 * when wired.
 */
#include "gameplay/run/run_wiring.h"

#include "foundation/player.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/weapons/active_skill.h"

namespace orvell {

void WireRun() {
  ActiveSkill::Sources().inGameplay = [] { return GameplayManager::IsPlaying(); };
  ActiveSkill::Sources().useWeapon = [](float attackTime) {
    if (Player* vehicle = Player::Instance) vehicle->UseWeapon(attackTime);
  };
}

}  // namespace orvell
