/*
 * Plays a chest's skeletal animation in two stages and tells its listeners when it bursts open. On
 * start it takes the skin of its tier, drops in and settles into an idle loop; a click swaps that
 * for the open animation. The opening itself hangs on an event inside that animation, not on the
 * click: the event whose name equals eventOpen leads to Open, which plays the sound and effect and
 * then calls OnOpenChest.
 */
#include "screens/run/ui_chest.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "foundation/pooling/pooling_object.h"
#include "foundation/sound_manager.h"

namespace orvell {
namespace {

const Registered<UIChest> kUIChest;

}  // namespace

void UIChest::Describe(Fields& fields) {
  fields("chestType", chestType);
  fields("skelGraphic", skelGraphic);
  fields("eventOpen", eventOpen);
  fields("animChestDrop", animChestDrop);
  fields("animChestIdle", animChestIdle);
  fields("animChestOpen", animChestOpen);
  fields("animChestOpenStand", animChestOpenStand);
  fields("skinWooden", skinWooden);
  fields("skinSilver", skinSilver);
  fields("skinGolden", skinGolden);
  fields("glowChest", glowChest).Optional();
  fields("fxOpen", fxOpen).Optional();
  fields("fxPos", fxPos);
}

void UIChest::OnStart() {
  Skeleton& skeleton = *skelGraphic;
  switch (chestType) {
    case TypeChest::Golden:
      skeleton.SetSkin(skinGolden);
      break;
    case TypeChest::Silver:
      skeleton.SetSkin(skinSilver);
      break;
    case TypeChest::Wooden:
      skeleton.SetSkin(skinWooden);
      break;
  }
  if (glowChest) glowChest->SetActive(true);
  // The listener is registered under this component, which is how OnDisable takes it off again.
  skeleton.onEvent.Add(*this, [this](int /*track*/, const std::string& name) { OnAnimationEvent(name); });
  skeleton.ClearTracks();
  skeleton.SetAnimation(kTrackOnce, animChestDrop, false);
  // The loop sits on another track than the drop, so its start is set by the delay of 1 second and
  // not by the drop's end.
  skeleton.AddAnimation(kTrackIdle, animChestIdle, true, kLoopDelay);
}

void UIChest::OnDisable() {
  if (skelGraphic) skelGraphic->onEvent.Remove(*this);
}

void UIChest::OnClickedOpenChest() {
  Skeleton& skeleton = *skelGraphic;
  skeleton.ClearTracks();
  skeleton.SetAnimation(kTrackOnce, animChestOpen, false);
  skeleton.AddAnimation(kTrackOpenStand, animChestOpenStand, true, kLoopDelay);
}

void UIChest::OnAnimationEvent(const std::string& name) {
  if (name == eventOpen) Open();
}

void UIChest::Open() {
  SoundManager::Instance->PlaySoundFx(SoundManager::Instance->openChestSfx, false);
  if (fxOpen) {
    PoolingObject* burst = Helper::SpawnEffect(fxOpen, fxPos->Position(), nullptr, 1);
    // Back to its pool once its last spark has died.
    if (auto* sparks = burst->Object().Get<ParticleSystem>())
      sparks->onStopped.Add(*burst, [burst] { burst->Despawn(); });
  }
  if (glowChest) glowChest->SetActive(false);
  // Called last, so that listeners find the glow already off and the burst already spawned.
  OnOpenChest();
}

}  // namespace orvell
