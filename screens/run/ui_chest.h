#pragma once

#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "foundation/records/enumerations.h"

namespace orvell {

class PoolingObject;
class Skeleton;

/// The boss chest on its screen: it drops in, bobs, and bursts open at its animation's event.
class UIChest : public Component {
 public:
  /// The tracks of the drop and the open, and of the loops queued behind them.
  static constexpr int kTrackOnce = 3;
  static constexpr int kTrackIdle = 1;
  static constexpr int kTrackOpenStand = 2;
  /// Seconds after which the loop behind a drop or an open starts.
  static constexpr float kLoopDelay = 1;

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnDisable() override;

  void OnClickedOpenChest();
  /// The lid opens.
  void Open();

  TypeChest chestType = TypeChest::Wooden;
  Handle<Skeleton> skelGraphic;
  std::string eventOpen;
  std::string animChestDrop;
  std::string animChestIdle;
  std::string animChestOpen;
  std::string animChestOpenStand;
  std::string skinWooden;
  std::string skinSilver;
  std::string skinGolden;
  Handle<SceneObject> glowChest;
  Template<PoolingObject> fxOpen;
  Handle<SceneObject> fxPos;
  CallbackList<> OnOpenChest;

 private:
  void OnAnimationEvent(const std::string& name);
};

}  // namespace orvell
