/*
 * Runs the pause popup and its give-up question. The switches only ask Player to change a setting;
 * the icons follow through ON_SOUND_SETTING_CHANGE, which calls InitSound. Giving up takes two
 * steps: OnQuitClicked sets giveUp and hides the popup, and AfterHideAction then opens the end
 * popup. The question is switched off by the end of its closing animation, not by the button.
 */
#include "screens/run/ui_pause_in_game.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/ui/button.h"
#include "foundation/constant.h"
#include "foundation/player.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/run/ui_pause_skill_content.h"

namespace orvell {
namespace {

const Registered<UIPauseInGame> kUIPauseInGame;

}  // namespace

void UIPauseInGame::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("buttonResume", buttonResume);
  fields("buttonHome", buttonHome);
  fields("buttonQuit", buttonQuit);
  fields("buttonReturn", buttonReturn);
  fields("buttonSound", buttonSound);
  fields("buttonMusic", buttonMusic);
  fields("buttonVibration", buttonVibration);
  fields("skillContents", skillContents);
  fields("IconSoundOff", IconSoundOff);
  fields("IconMusicOff", IconMusicOff);
  fields("IconVibrationOff", IconVibrationOff);
  fields("popupConfirmAnim", popupConfirmAnim);
}

void UIPauseInGame::InitUI() {
  Wire(buttonResume, [this] { Continute(); });
  Wire(buttonHome, [this] { GoHomeClicked(); });
  Wire(buttonQuit, [this] { OnQuitClicked(); });
  Wire(buttonReturn, [this] { OnReturnClicked(); });
  Wire(buttonSound, [this] { ToggleSound(); });
  Wire(buttonMusic, [this] { ToggleMusic(); });
  Wire(buttonVibration, [this] { ToggVibration(); });
  InitSound();
  for (const Handle<UIPauseSkillContent>& content : skillContents) content->InitUI();
  Events::Listen(Constant::ON_SOUND_SETTING_CHANGE, *this, [this] { InitSound(); });
  // Cleared at each opening, or an earlier give-up would end the run when this popup is next
  // closed by resume.
  giveUp = false;
  popupConfirmAnim->Object().SetActive(false);
  // The state's name is tested because the end of the opening animation must leave the question
  // up.
  popupConfirmAnim->onFinished.Add(*this, [this](const std::string& state) {
    if (state == closeAnim) popupConfirmAnim->Object().SetActive(false);
  });
}

void UIPauseInGame::OnDisable() { Events::StopListening(Constant::ON_SOUND_SETTING_CHANGE, *this); }

// The icons mark what is off, so each one shows when its setting is false.
void UIPauseInGame::InitSound() {
  const Player& player = *Player::Instance;
  IconSoundOff->SetActive(!player.GetSoundSetting());
  IconMusicOff->SetActive(!player.GetMusicSetting());
  IconVibrationOff->SetActive(!player.GetVibrateSetting());
}

void UIPauseInGame::ToggleSound() { Player::Instance->ToggleSoundSetting(); }
void UIPauseInGame::ToggleMusic() { Player::Instance->ToggleMusicSetting(); }
void UIPauseInGame::ToggVibration() { Player::Instance->ToggVibrateSetting(); }

void UIPauseInGame::Continute() { Hide(); }

void UIPauseInGame::GoHomeClicked() {
  popupConfirmAnim->Object().SetActive(true);
  popupConfirmAnim->Replay(openAnim);
}
void UIPauseInGame::OnReturnClicked() { popupConfirmAnim->Replay(closeAnim); }

void UIPauseInGame::OnBackKey() {
  if (popupConfirmAnim->Object().IsActive()) {
    // While the question is closing its object is still active, so another press is swallowed
    // here: it neither restarts the animation nor closes the whole popup.
    if (popupConfirmAnim->CurrentState() != closeAnim) OnReturnClicked();
    return;
  }
  Hide();
}

void UIPauseInGame::OnQuitClicked() {
  giveUp = true;
  Hide();
}

void UIPauseInGame::AfterHideAction() {
  if (giveUp) GameplayManager::Instance->ShowPopupEndGame(false);
}

}  // namespace orvell
