/*
 * When the owner dies, ActOnOwnerDeath calls ExcuteSkill, which spawns the giant above the skill's
 * place, marks the landing spot and tweens the giant straight down. The completion callback then
 * lets its mover walk and adds dust and sound.
 */
#include "gameplay/enemies/skills/call_huck_buster_skill.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "foundation/resolution_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_mover.h"

namespace orvell {
namespace {

const Registered<CallHuckBusterSkill> kCallHuckBusterSkill;

}  // namespace

void CallHuckBusterSkill::Describe(Fields& fields) {
  EnemyAttackSkill::Describe(fields);
  fields("fxExplose1", fxExplose1);
  fields("huckBuster", huckBuster);
  fields("timeDrop", timeDrop).Positive();
  fields("fxExplose2", fxExplose2);
}

void CallHuckBusterSkill::ExcuteSkill() {
  const Vec2 landing = Position();
  const float screenHigh = ResolutionManager::Instance ? ResolutionManager::Instance->ScreenHigh() : 0;
  // With a landing at (3, 1) and a screen height of 20 it starts at (3, 21); without a
  // ResolutionManager it starts on the landing spot.
  Enemy& giant = CallIn(huckBuster, landing + Vec2(0, screenHigh), Owner->IsBoss());
  Helper::SpawnEffect(fxExplose1, landing, nullptr, parentScale);
  // Raised after CallIn because EnemyMover::Init clears the flag.
  giant.mover->movingOnTween = true;
  // The skill goes back to its pool with its fallen owner before the landing, so the landing keeps its own copies.
  const Handle<Enemy> dropped = &giant;
  const Template<PoolingObject> dust = fxExplose2;
  const float scale = parentScale;
  const AudioClip* thud = skillSfx;
  Tweens::Move(giant.Object(), landing, timeDrop).Eased(Ease::Linear).OnComplete([dropped, dust, landing, scale, thud] {
    dropped->mover->movingOnTween = false;
    Helper::SpawnEffect(dust, landing, nullptr, scale);
    PlaySfx(thud);
  });
}

}  // namespace orvell
