#pragma once

#include "screens/framework/ui_base.h"

namespace orvell {

/// The settings popup: switches of the music, the sound and the vibration, each showing its on or off picture.
class UIHomeSetting : public UIBase {
 public:
  void Describe(Fields& fields) override;
  void InitUI() override;
  void OnDisable() override;

  void SetIcon();
  void ToggleSound();
  void ToggleMusic();
  void ToggleVibratrion();

  Handle<ui::Button> MusicButton;
  Handle<SceneObject> msBtnOn;
  Handle<SceneObject> msBtnOff;
  Handle<ui::Button> SoundButton;
  Handle<SceneObject> sbtnOn;
  Handle<SceneObject> sbtnOff;
  Handle<ui::Button> VibrateButton;
  Handle<SceneObject> vbtnOn;
  Handle<SceneObject> vbtnOff;
};

}  // namespace orvell
