#pragma once

#include "engine/scene/component.h"
#include "engine/time/disposables.h"

namespace orvell {

class Enemy;
class SpriteRenderer;
struct Sprite;

/// Walks its enemy's frames, sorts it by depth and flashes it white when it is hit.
class EnemySpriteController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnDisable() override;

  float animLoopInterval() const;
  float flashTime() const;
  const std::vector<const Sprite*>& animSprite() const;
  const Sprite* flashSprite() const;

  void Init(Enemy& owner);
  void EnableSprite(bool on);
  /// The art faces left: one walking left is drawn as it is.
  void FlipX(bool flip);
  /// The flash of a hit that landed; electric for a shock.
  void TakeDamage(bool shocked, bool showHit);
  void ChangeSprite();

  Handle<Enemy> Owner;
  SpriteRenderer* spr = nullptr;
  /// On an object of its own, shown only during a flash.
  SpriteRenderer* hitSpr = nullptr;
  Disposables disposables{*this};
  Disposables hitdisposables{*this};
  /// The next walk frame.
  int idSp = 0;

 private:
  void StartAnimation();
};

}  // namespace orvell
