#include "gameplay/enemies/skills/spiderman_skill.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/time/random.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/resolution_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_mover.h"
#include "gameplay/enemies/skills/spiderman_rope.h"

namespace orvell {
namespace {

const Registered<SpidermanSkill> kSpidermanSkill;

/// World units above the top of the screen where the thread hangs.
constexpr float kAnchorAboveScreen = 2;
/// Seconds for the thread to reach its anchor, to swing down, and to jump off.
constexpr float kHangTime = 0.2F;
constexpr float kSwingTime = 1;
constexpr float kJumpTime = 1;
/// Degrees of the thread hanging straight down.
constexpr float kHangingStraight = -90;
/// Degrees the enemy spins through in its jump.
constexpr float kJumpSpin = 1080;

Vec2 VehiclePosition() { return Player::Instance ? Player::Instance->Position() : Vec2(0); }

}  // namespace

void SpidermanSkill::Describe(Fields& fields) {
  EnemyAttackSkill::Describe(fields);
  fields("spidermanRopePrefabs", spidermanRopePrefabs);
  fields("offsetPos", offsetPos).NotNegative();
}

void SpidermanSkill::ExcuteSkill() {
  Owner->mover->movingOnTween = true;
  const Vec2 start = Position();
  rope = Helper::Spawn<SpidermanRope>(Template<PoolingObject>(spidermanRopePrefabs), start);
  const ResolutionManager& view = *ResolutionManager::Instance;
  const Vec2 anchor(Random::Range(view.ScreenLeftEdge() + offsetPos, view.ScreenRightEdge() - offsetPos),
                    view.ScreenTopEdge() + kAnchorAboveScreen);
  SceneObject& thread = rope->Object();
  thread.SetLocalScale(Vec2(Distance(anchor, start), 1));
  thread.SetRotation(Helper::Get2DAngle(start - anchor));
  Tweens::Move(thread, anchor, kHangTime).OnComplete([this] { Swing(); });
  PlaySkillSfx();
}

void SpidermanSkill::Swing() {
  SceneObject& thread = rope->Object();
  const Vec2 fromVehicle = thread.Position() - VehiclePosition();
  Tweens::RotateTo(thread, kHangingStraight, kSwingTime)
      .OnUpdate([this, &thread, fromVehicle] {
        thread.SetPosition(VehiclePosition() + fromVehicle);
        Owner->SetPosition(rope->childTransform->Position());
      })
      .OnComplete([this] { LetGo(); });
}

void SpidermanSkill::LetGo() {
  rope->Despawn();
  rope = nullptr;
  const Vec2 way = RandomWay();
  const Vec2 from = Position();
  SceneObject& body = Owner->Object();
  const Handle<Enemy> jumper = Owner;
  Tweens::Jump(body, from + way * offsetPos, offsetPos, 1, kJumpTime);
  Tweens::RotateBy(body, kJumpSpin, kJumpTime).OnComplete([jumper] {
    jumper->Object().SetLocalRotation(0);
    jumper->mover->movingOnTween = false;
  });
}

void SpidermanSkill::StopListening() {
  EnemyAttackSkill::StopListening();
  // An owner that falls or is put away on the thread takes its swing with it.
  if (SpidermanRope* out = rope) out->Despawn();
  rope = nullptr;
}

}  // namespace orvell
