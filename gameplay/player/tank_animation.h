#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "gameplay/player/e_animation_state.h"

namespace orvell {

class BaseBodyAnimation;
class BaseGunAnimation;
class Skeleton;
struct SkeletonModel;

/// A vehicle drawn by two skeletons, a body and a gun: it relays the vehicle's moves and shots to both.
class TankAnimation : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { Init(); }

  void Init();
  void Shot();
  void Moving();
  void Idle();
  void Pause();
  void Resume();
  /// Another body skeleton, with its own relay.
  void SetBody(const SkeletonModel& data);
  /// Another gun skeleton; the rocket launcher's needs no relay.
  void SetWeapon(const SkeletonModel& data, std::string_view baseIDWeapon);

  Skeleton* spineBody = nullptr;
  Skeleton* spineGun = nullptr;
  Handle<BaseBodyAnimation> baseBodyAnimation;
  Handle<BaseGunAnimation> baseGunAnimation;
  bool isMoving = false;
  EAnimationState State = EAnimationState::None;
};

}  // namespace orvell
