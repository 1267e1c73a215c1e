#include "screens/framework/common_button.h"

#include "engine/ui/button.h"
#include "foundation/sound_manager.h"

namespace orvell {
namespace {

const Registered<CommonButton> kCommonButton;

}  // namespace

void CommonButton::OnEnable() {
  currentButton = Object().Get<ui::Button>();
  if (currentButton) currentButton->onClick.Add(*this, [this] { OnClicked(); });
}

void CommonButton::OnDisable() {
  if (currentButton) currentButton->onClick.Remove(*this);
}

void CommonButton::OnClicked() {
  if (SoundManager* sound = SoundManager::Instance) sound->PlaySoundFx(sound->buttonSfx, false);
}

}  // namespace orvell
