#include "gameplay/weapons/strikes/zeus_spear_bullet.h"

#include <array>

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "gameplay/effects/animation_effect.h"
#include "gameplay/weapons/strikes/zeus_spear_active_skill.h"

namespace orvell {
namespace {

const Registered<ZeusSpearBullet> kZeusSpearBullet;

}  // namespace

void ZeusSpearBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("FxLightning", FxLightning);
  fields("Icon", Icon);
  fields("flySprite", flySprite);
  fields("groundSprite", groundSprite);
}

void ZeusSpearBullet::ShotBullet() {
  landed = false;
  FxLightning->SetActive(false);
  Icon->sprite = flySprite;
  Icon->sortingLayer = SortingLayer::Named(Constant::SORTING_LAYER_Bullet);
  listChain.clear();
  const std::array<Vec2, 1> path{targetPos};
  Tweens::FollowPath(Object(), path, Speed{BulletSpeed()}, true).Eased(Ease::Linear).OnComplete([this] { Land(); });
}

void ZeusSpearBullet::Land() {
  ZeusSpearActiveSkill* weapon = parentSkill;
  if (weapon == nullptr) {
    Despawn();  // Its weapon is gone; nothing would ever join or stop it.
    return;
  }
  FxLightning->SetActive(true);
  Object().SetRotation(0);
  disposable.emplace(*this);
  Timers().After(duration, [this] { StopSpear(); });
  if (IsEvole) EvoleDamageZone();
  Icon->sprite = groundSprite;
  Icon->sortingLayer = SortingLayer::Named(Constant::SORTING_LAYER_OBSTACLE);
  landed = true;
  weapon->AddLanded(*this);
}

void ZeusSpearBullet::EvoleDamageZone() {
  if (AnimationEffect* own = fx) {
    own->Object().SetPosition(Position());
    own->Object().SetLocalScale(areaScale);
    own->Object().SetActive(true);
  } else if (hitFx) {
    fx = Helper::SpawnEffect<AnimationEffect>(hitFx, Position(), nullptr, areaScale);
  }
  if (interval > 0) Timers().Every(interval, [this] { CastDamage(); });
}

void ZeusSpearBullet::CastDamage() {
  Helper::CastDamage(Position(), areaScale * 0.5F, layerCast, BulletDamage(), pushBackForce, nullptr, {}, 1, true,
                     nullptr);
}

void ZeusSpearBullet::StopSpear() {
  ReturnZone();
  listChain.clear();
  Despawn();
}

void ZeusSpearBullet::PlayFx(Vec2 /*position*/) {}

void ZeusSpearBullet::ReturnZone() {
  // A zone that went back by itself reads as gone, even once another spear has it.
  Helper::Despawn(fx.Get());
  fx = {};
}

void ZeusSpearBullet::Despawn() {
  ReturnZone();
  listChain.clear();
  // However it ends, by its time, a hit or the end of the run, it leaves the landed spears and the chains follow.
  if (std::exchange(landed, false)) {
    if (ZeusSpearActiveSkill* weapon = parentSkill) weapon->StopSpear(*this);
  }
  parentSkill = {};
  PlayerBullet::Despawn();
}

}  // namespace orvell
