#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/time/routine.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class SpriteRenderer;
struct Sprite;

/// A dropped bomb: its fuse blinks faster and faster, then it blows up where it lies and sends rings of blasts
/// outward, each ring further out and turned a little more.
class BomberBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void ShotBullet() override;

  /// Waits one frame of the fuse.
  void StartAnim();
  void StepAnim();
  /// Blows it up now.
  void StartExplose();
  Routine IEExplose();
  /// One blast of a ring, at `point`.
  void Explose(Vec2 point);

  /// Seconds from the drop to the first blast.
  float timeExplose = 1;
  /// World units between two rings at area scale 1.
  float stepDistance = 1;
  /// Degrees by which each ring turns further than the one before.
  float stepAngle = 45;
  /// Seconds between two rings.
  float exploseDelay = 0.15F;
  SpriteRenderer* icon = nullptr;
  /// The fuse's frames.
  std::vector<const Sprite*> animSprite;
  /// The shortest frame of the fuse, seconds.
  float minAnimTime = 0.1F;
  /// A frame's length over the share of the fuse burnt, as a share of a third of the fuse.
  Curve animCurve;
  /// The blast in the middle, and the scorch that every blast leaves.
  Template<PoolingObject> mainFx;
  Template<PoolingObject> grounFx;
  /// Blasts in each ring.
  int directionCount = 4;
  /// Rings, set by the weapon at each drop.
  int exploseCount = 0;

  int Frame() const { return sprId; }

 private:
  /// A circle hit of radius `areaScale` at `point`.
  void Blast(Vec2 point);

  float timeAlive = 0;  ///< Seconds of the fuse burnt.
  float timer = 0;      ///< Seconds of the current frame.
  int sprId = 0;
};

}  // namespace orvell
