#include "gameplay/run/run_wiring.h"

#include "foundation/player.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/pickups/item_in_game.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/weapons/active_skill.h"
#include "screens/framework/screen_hooks.h"

namespace orvell {

void WireRun() {
  ActiveSkill::Sources().inGameplay = [] { return GameplayManager::IsPlaying(); };
  ActiveSkill::Sources().useWeapon = [](float attackTime) {
    if (Player* vehicle = Player::Instance) vehicle->UseWeapon(attackTime);
  };

  ScreenHooks& screens = Hooks();
  screens.levelUp = [] { GameplayManager::Instance->LevelUp(); };
  screens.getMagnetic = [] { GameplayManager::Instance->ReviceItem(EItemInGame::Magnetic, 0); };
  screens.spawnExp = [](Vec2 position, int value) { ItemInGame::SpawnExp(position, value); };
  screens.spawnEnemy = [](Template<PoolingObject> kind, Vec2 position) {
    if (const auto* enemy = dynamic_cast<const Enemy*>(kind.Get())) {
      Enemy::SpawnEmptyEnemy(Template<Enemy>(enemy), position).Init(false, 1, 1, 1, 1, 1);
    }
  };
}

}  // namespace orvell
