#pragma once

#include <vector>

#include "screens/framework/ui_base.h"

namespace orvell {

class UIPauseSkillContent;

/// The pause popup: resume, give up, the sound, music and vibration switches, and the skills held.
class UIPauseInGame : public UIBase {
 public:
  void Describe(Fields& fields) override;
  void InitUI() override;
  void OnDisable() override;
  void AfterHideAction() override;
  /// Closes the give-up question if it is up, else the popup.
  void OnBackKey() override;

  void InitSound();
  void ToggleSound();
  void ToggleMusic();
  void ToggVibration();
  /// The run resumes once the popup has closed.
  void Continute();
  /// Asks whether to give up.
  void GoHomeClicked();
  void OnReturnClicked();
  /// Gives up: the lose popup opens once this one has closed.
  void OnQuitClicked();

  Handle<ui::Button> buttonResume;
  Handle<ui::Button> buttonHome;
  Handle<ui::Button> buttonQuit;
  Handle<ui::Button> buttonReturn;
  Handle<ui::Button> buttonSound;
  Handle<ui::Button> buttonMusic;
  Handle<ui::Button> buttonVibration;
  std::vector<Handle<UIPauseSkillContent>> skillContents;
  Handle<SceneObject> IconSoundOff;
  Handle<SceneObject> IconMusicOff;
  Handle<SceneObject> IconVibrationOff;
  Handle<Animator> popupConfirmAnim;
  bool giveUp = false;
};

}  // namespace orvell
