#pragma once

#include "engine/core/handle.h"
#include "gameplay/weapons/active_skill.h"

namespace orvell {

class AudioClip;

/// Which way a drone and its bombed zone circle the vehicle.
enum class DroneType {
  A,  ///< Counter-clockwise.
  B,  ///< Clockwise.
};

/// A drone that circles the vehicle and, each volley, bombs a marked zone that circles it too. The evolved drone
/// keeps a second zone that circles the other way and bombs both.
class SupportDroneActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  /// The bombs must be bombs, and an evolved drone needs its second zone.
  void Check(Checks& checks) const override;
  /// Takes the pivots of the zones and the drone out to the top of the scene, so that they turn on their own.
  void Init() override;
  /// Takes back what `Init` took out.
  void Dispose() override;
  /// Takes with it what it took out, should it go without `Dispose`.
  void OnDestroy() override;
  void OnLateFrame() override;
  void ExcuteSkill() override;
  /// The zones are hidden again and the bombing stops.
  void StopMiniObserve() override;

  /// One bombing tick: a bomb from the drone into each zone.
  void ShotBullet();

  int RotateDir() const { return rotateDir; }

  DroneType droneType = DroneType::A;
  /// Degrees a second of the zones' circling.
  float targetRotateSpeed = 60;
  Handle<SceneObject> targetRotation;
  /// The bombed zone's marker, on `targetRotation`.
  Handle<SceneObject> target;
  /// The second zone of the evolved drone; none before.
  Handle<SceneObject> targetRotation2;
  Handle<SceneObject> target2;
  /// World units from a zone's pivot to its middle, and the zone's radius, at area 1.
  float TargetDistance = 2;
  float targetRadius = 1;
  /// Degrees a second of the drone's circling.
  float iconRotateSpeed = 90;
  Handle<SceneObject> iconRotation;
  /// The point on `iconRotation` that the drone follows.
  Handle<SceneObject> iconFollow;
  /// The drone, which circles without turning.
  Handle<SceneObject> Icon;
  /// World units from the drone's pivot to the drone.
  float baseIconDistance = 1;
  const AudioClip* Sfx = nullptr;

 private:
  bool HasSecondZone() const { return IsEvoleSkill && targetRotation2 && target2; }
  void ShowZone(SceneObject& zone);
  void Bomb(const SceneObject& zone);
  /// Takes the pivot out, or back in under `parent`, shown or hidden.
  static void Place(const Handle<SceneObject>& pivot, SceneObject* parent, bool shown);

  /// +1 counter-clockwise, -1 clockwise.
  int rotateDir = 1;
};

}  // namespace orvell
