/*
 * Drives two renderers for one enemy: spr steps through the walk frames on a repeating timer, and
 * hitSpr covers it briefly after a hit. Init subscribes to the owner's OnTakeDamage and starts the
 * timer; OnDisable undoes both. Visibility and mirroring are set on both renderers together, so
 * the flash matches the body under it.
 */
#include "gameplay/enemies/enemy_sprite_controller.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/debug_custom.h"
#include "foundation/helper.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {
namespace {

const Registered<EnemySpriteController> kEnemySpriteController;

/// Seconds of a boss's flash.
constexpr double kBossFlash = 0.01;

}  // namespace

void EnemySpriteController::Describe(Fields& fields) {
  fields("spr", spr);
  fields("hitSpr", hitSpr);
}

float EnemySpriteController::animLoopInterval() const { return Owner->animFrameRate; }
float EnemySpriteController::flashTime() const { return Owner->flashTime; }
const std::vector<const Sprite*>& EnemySpriteController::animSprite() const { return Owner->spriteSet; }
const Sprite* EnemySpriteController::flashSprite() const { return Owner->spriteFlash; }

void EnemySpriteController::Init(Enemy& owner) {
  Owner = &owner;
  owner.OnTakeDamage.Add(*this, [this](bool shocked, bool showHit) { TakeDamage(shocked, showHit); });
  idSp = 0;
  StartAnimation();
  hitSpr->Object().SetActive(false);
}

void EnemySpriteController::StartAnimation() {
  disposables.Dispose();
  if (animLoopInterval() <= 0) {
    DebugCustom::LogError(Object().name + "Anim Loop Interval Can't be lower than 0");
    return;
  }
  disposables.Every(animLoopInterval(), [this] { ChangeSprite(); });
}

void EnemySpriteController::ChangeSprite() {
  // Lower enemies draw in front.
  const auto order = static_cast<std::int32_t>(Position().y * -100);
  // At y = -2.5 the order is 250, and the flash at 251 lies just over its own body. Both are
  // refreshed once per walk frame, not on every rendered frame.
  spr->sortingOrder = order;
  hitSpr->sortingOrder = order + 1;
  if (!Owner || !Owner->Object().IsActiveInScene()) return;
  const std::vector<const Sprite*>& frames = animSprite();
  // The set must hold at least one frame, as both this index and the modulo below need it; with
  // three frames idSp runs 0, 1, 2, 0.
  spr->sprite = frames[static_cast<std::size_t>(idSp)];
  idSp = (idSp + 1) % static_cast<int>(frames.size());
}

void EnemySpriteController::EnableSprite(bool on) {
  spr->SetEnabled(on);
  hitSpr->SetEnabled(on);
}

void EnemySpriteController::FlipX(bool flip) {
  spr->flipX = !flip;
  hitSpr->flipX = !flip;
}

void EnemySpriteController::TakeDamage(bool shocked, bool /*showHit*/) {
  const Sprite* shock = shocked ? Helper::GetElectricShockSprite() : nullptr;
  hitSpr->sprite = shock != nullptr ? shock : flashSprite();
  hitSpr->Object().SetActive(true);
  // A hit during a flash drops the pending timer, so the flash lasts its full time from the latest
  // hit.
  hitdisposables.Dispose();
  const double seconds = Owner->IsBoss() ? kBossFlash : static_cast<double>(flashTime());
  hitdisposables.Every(seconds, [this] { hitSpr->Object().SetActive(false); });
}

void EnemySpriteController::OnDisable() {
  if (Owner) Owner->OnTakeDamage.Remove(*this);
  disposables.Dispose();
  hitdisposables.Dispose();
}

}  // namespace orvell
