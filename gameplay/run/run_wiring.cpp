#include "gameplay/run/run_wiring.h"

#include "engine/ui/text.h"
#include "foundation/car_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/sound_manager.h"
#include "gameplay/effects/animation_effect.h"
#include "gameplay/effects/data_effect.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/input/joy_stick.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/pickups/item_in_game.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/player/player_stats.h"
#include "gameplay/player/tank_movement.h"
#include "gameplay/run/data_manager.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "gameplay/weapons/active_skill.h"
#include "screens/framework/screen_hooks.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_text_popup.h"
#include "screens/run/ui_in_game.h"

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
