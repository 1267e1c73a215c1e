#pragma once

#include "engine/scene/component.h"

namespace orvell {

class PoolingObject;
class SpriteRenderer;
enum class EVehicleType;

/// The visual of one kind of vehicle, under the player's body: its turret aims where the weapons fire, its depth
/// follows its height on screen, and its muzzle flashes.
class CarVisualize : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Turns the turret toward the vehicle's target, unless it turns with the driving direction.
  void UseWeapon(float timeAttack);
  /// The muzzle flash.
  void PlayFx();
  /// Lower vehicles draw in front; the gun over the body.
  void CheckSorting();

  EVehicleType vehicleType{};
  Handle<SceneObject> rotateBase;
  /// Degrees between the turret's drawing and its aim.
  float offsetGunAngle = 0;
  /// The turret turns with the driving direction instead of aiming.
  bool pinGun = false;
  Handle<SceneObject> firePosTransform;
  Template<PoolingObject> gunFx;
  float fxScale = 1;
  SpriteRenderer* iconCar = nullptr;
  SpriteRenderer* iconGun = nullptr;
};

}  // namespace orvell
