/*
 * Plays a pooled effect, either by stepping sprite frames on a repeating timer or by running a
 * particle system, and puts it back when it is done. `PlayFx` chooses the path by `useAnimator`;
 * the frame timer, the fade and the particles' stop notice then each lead to `Despawn`. The
 * timers, the fade tween and the notice all outlive the call that made them, so whatever ends or
 * restarts a play goes through `Halt`.
 */
#include "gameplay/effects/animation_effect.h"

#include <cmath>

#include "engine/animation/particle_system.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/debug_custom.h"

namespace orvell {
namespace {

const Registered<AnimationEffect> kAnimationEffect;

/// What a fade leaves of the effect before it goes back.
constexpr float kFadedAlpha = 0.2F;

}  // namespace

void AnimationEffect::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("useAnimator", useAnimator);
  fields("loopAnim", loopAnim);
  fields("fadeDie", fadeDie);
  fields("timeStay", timeStay).NotNegative();
  fields("timefade", timefade).NotNegative();
  fields("spr", spr).Optional();
  fields("spriteSet", spriteSet);
  fields("playTime", playTime);
  fields("particles", particles).Optional();
}

void AnimationEffect::Check(Checks& checks) const {
  if (!useAnimator) return;
  checks.That(spr != nullptr, "a frame effect needs a SpriteRenderer");
  checks.That(!spriteSet.empty(), "a frame effect needs at least one frame in spriteSet");
  checks.That(playTime > 0, "a frame effect's playTime must be positive");
}

void AnimationEffect::OnCreate() {
  // The particles start from `PlayFx`, once the handler that puts the effect back is in place.
  if (particles != nullptr) particles->playOnAwake = false;
}

void AnimationEffect::OnLateFrame() {
  if (useAnimator) SortByDepth();
}

void AnimationEffect::OnSpawn() {
  PoolingObject::OnSpawn();
  // The last fade left the alpha at 0.2, and the same object is used again.
  if (fadeDie && spr != nullptr) spr->color.a = 1;
  PlayFx();
}

void AnimationEffect::PlayFx() {
  // Drops the timers of an earlier play; two of them would step `spId` at double speed.
  if (disposable) disposable->Dispose();
  if (!useAnimator) {
    if (particles == nullptr) return;
    particles->onStopped.Add(*this, [this] { Despawn(); });
    particles->Play();
    return;
  }
  SortByDepth();
  // `Check` sees only the content's value, while `SetPlayTime` can bring in another.
  if (playTime <= 0) {
    DebugCustom::Log(Object().name, " frameRate Cannot lower than 0");
    return;
  }
  // `PlayAnim` adds one before it shows, so the first tick shows frame 0. Five frames over 0.5
  // seconds tick every 0.1, and the sixth tick ends or repeats the pass.
  spId = -1;
  Timers().Every(playTime / static_cast<float>(spriteSet.size()), [this] { PlayAnim(); });
  if (loopAnim && fadeDie) FadeDie();
}

void AnimationEffect::PlayAnim() {
  ++spId;
  if (spId < static_cast<int>(spriteSet.size())) {
    ShowFrame(spId);
  } else if (loopAnim) {
    spId = 0;
    ShowFrame(0);
  } else {
    Despawn();
  }
}

void AnimationEffect::FadeDie() {
  auto fade = [this] {
    // With no sprite to fade, it only goes back.
    if (spr == nullptr) return Despawn();
    Tweens::Fade(*spr, kFadedAlpha, timefade).OnComplete([this] { Despawn(); });
  };
  if (timeStay > 0) {
    Timers().After(timeStay, fade);
  } else {
    fade();
  }
}

void AnimationEffect::Stop() {
  if (disposable) disposable->Dispose();
  if (particles != nullptr) particles->Stop();
  if (useAnimator) ShowFrame(0);
  if (fadeDie && spr != nullptr) Tweens::Kill(*spr);
}

void AnimationEffect::Halt() {
  // Must come before `Stop`: the notice of the stopping particles would otherwise call `Despawn`
  // on an effect already put away or playing anew.
  if (particles != nullptr) particles->onStopped.Remove(*this);
  Stop();
}

void AnimationEffect::Despawn() {
  Halt();
  PoolingObject::Despawn();
}

void AnimationEffect::OnDisable() {
  PoolingObject::OnDisable();
  Halt();
}

void AnimationEffect::SetFlipX(bool flip) {
  if (spr != nullptr) spr->flipX = flip;
}

void AnimationEffect::SetPlayTime(float value) {
  playTime = value;
  // `PlayFx` drops the old timers but not a running fade, which would still end in `Despawn`.
  Halt();
  PlayFx();
}

void AnimationEffect::ShowFrame(int index) {
  if (spr != nullptr && index < static_cast<int>(spriteSet.size())) spr->sprite = spriteSet[index];
}

void AnimationEffect::SortByDepth() {
  // Lower effects draw in front, as enemies do; the cast cuts toward zero.
  if (spr != nullptr) spr->sortingOrder = static_cast<std::int32_t>(Position().y * -100);
}

}  // namespace orvell
