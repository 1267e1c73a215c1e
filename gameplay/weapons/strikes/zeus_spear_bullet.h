#pragma once

#include <vector>

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class AnimationEffect;
class SpriteRenderer;
class ZeusSpearActiveSkill;
class ZeusSpearChainLightning;
struct Sprite;

/// A spear that flies to its point, sticks in the ground for `duration` seconds and is joined to the other landed
/// spears by chains. An evolved one also burns a damage zone around itself while it stands.
class ZeusSpearBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void Despawn() override;
  void PlayFx(Vec2 position) override;
  void ShotBullet() override;

  /// The zone of an evolved spear, which shocks what stands in it each tick.
  void EvoleDamageZone();
  /// One tick of the zone.
  void CastDamage();
  /// The end of its time in the ground.
  void StopSpear();

  bool IsLanded() const { return landed; }

  /// Shown once it has landed.
  SceneObject* FxLightning = nullptr;
  SpriteRenderer* Icon = nullptr;
  const Sprite* flySprite = nullptr;
  const Sprite* groundSprite = nullptr;
  /// Set by the weapon that threw it.
  Handle<ZeusSpearActiveSkill> parentSkill;
  Vec2 targetPos{0};
  /// The chains that touch it.
  std::vector<Handle<ZeusSpearChainLightning>> listChain;
  bool IsEvole = false;

 private:
  void Land();
  /// Gives the zone back while it is still this spear's.
  void ReturnZone();

  Handle<AnimationEffect> fx;
  bool landed = false;
};

}  // namespace orvell
