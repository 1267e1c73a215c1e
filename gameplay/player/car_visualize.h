#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace orvell {

class Animator;
class PoolingObject;
class SortingGroup;
class SpriteRenderer;
enum class EVehicleType;

/// The visual of one kind of vehicle, under the player's body: its turret aims where the weapons fire, its depth
/// follows its height on screen, it bobs while idle outside a run, and its muzzle flashes.
class CarVisualize : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;

  /// Outside a run: the turret bobs on its seat.
  void ResetVisual();
  /// At a run's start and at a revival: the weapons fire from this turret, which stands still.
  void InitVisual();
  void HideVisual();
  void ShowVisual();
  /// Turns the turret toward the vehicle's target, unless it turns with the driving direction.
  void UseWeapon(float timeAttack);
  /// The muzzle flash.
  void PlayFx();
  /// The order follows the vehicle's height on the screen, the gun over the body.
  void CheckSorting();
  /// Degrees from the vehicle to the hit, 0 up.
  static float GetAngle(Vec2 vehiclePoint, Vec2 hitPoint);
  /// Back to the turret's drawn direction.
  void ReturnGun();
  /// Turns the turret to that rotation in the world, keeping its drawing upright.
  void TurnGun(float degrees);

  EVehicleType vehicleType{};
  /// The body's, with the states "Run" and "Idle".
  Animator* charAnim = nullptr;
  /// The turret.
  Handle<SceneObject> rotateBase;
  /// Degrees between the turret's drawing and its aim.
  float offsetGunAngle = 0;
  /// The turret turns with the driving direction instead of aiming.
  bool pinGun = false;
  /// The muzzle, on the turret.
  Handle<SceneObject> firePosTransform;
  Template<PoolingObject> gunFx;
  float fxScale = 1;
  /// Drawn by skeletons in sorting groups, rather than by sprites.
  bool useSpine = false;
  SpriteRenderer* iconCar = nullptr;
  SpriteRenderer* iconGun = nullptr;
  SortingGroup* carSpine = nullptr;
  SortingGroup* gunSpine = nullptr;
  Tween idleTween;

 private:
  /// Ends the bob with the turret back on its seat.
  void StopBob();

  /// The turret's place on the body, which it bobs above.
  Vec2 seatOnBody{0};
  /// The muzzle's place on the turret as drawn, before mirroring.
  Vec2 muzzleOnGun{0};
};

}  // namespace orvell
