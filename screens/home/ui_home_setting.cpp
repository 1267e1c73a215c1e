/*
 * Shows the three settings as pairs of on and off pictures and flips them on a tap. The settings
 * live in the Player: each toggle changes one there, and SetIcon then reads all three back, so the
 * pictures follow the stored values and no copy is kept here. InitUI adds the button handlers and
 * OnDisable removes them.
 */
#include "screens/home/ui_home_setting.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "foundation/player.h"

namespace orvell {
namespace {

const Registered<UIHomeSetting> kUIHomeSetting;

// Exactly one picture of the pair is active after this call, whatever was shown before.
void ShowSwitch(SceneObject& on, SceneObject& off, bool setting) {
  on.SetActive(setting);
  off.SetActive(!setting);
}

}  // namespace

void UIHomeSetting::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("MusicButton", MusicButton);
  fields("msBtnOn", msBtnOn);
  fields("msBtnOff", msBtnOff);
  fields("SoundButton", SoundButton);
  fields("sbtnOn", sbtnOn);
  fields("sbtnOff", sbtnOff);
  fields("VibrateButton", VibrateButton);
  fields("vbtnOn", vbtnOn);
  fields("vbtnOff", vbtnOff);
}

void UIHomeSetting::InitUI() {
  Wire(SoundButton, [this] { ToggleSound(); });
  Wire(VibrateButton, [this] { ToggleVibratrion(); });
  Wire(MusicButton, [this] { ToggleMusic(); });
  // Draws the current settings at once, since otherwise the pictures would wait for the first
  // toggle.
  SetIcon();
}

void UIHomeSetting::OnDisable() {
  // Each showing wires each switch once, so a tap toggles its setting once.
  for (ui::Button* button : {MusicButton.Get(), SoundButton.Get(), VibrateButton.Get()}) {
    if (button != nullptr) button->onClick.Remove(*this);
  }
}

void UIHomeSetting::SetIcon() {
  const Player& player = *Player::Instance;
  ShowSwitch(*msBtnOn, *msBtnOff, player.GetMusicSetting());
  ShowSwitch(*sbtnOn, *sbtnOff, player.GetSoundSetting());
  ShowSwitch(*vbtnOn, *vbtnOff, player.GetVibrateSetting());
}

void UIHomeSetting::ToggleSound() {
  Player::Instance->ToggleSoundSetting();
  SetIcon();
}

void UIHomeSetting::ToggleMusic() {
  Player::Instance->ToggleMusicSetting();
  SetIcon();
}

void UIHomeSetting::ToggleVibratrion() {
  Player::Instance->ToggVibrateSetting();
  SetIcon();
}

}  // namespace orvell
