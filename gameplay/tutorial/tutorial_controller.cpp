#include "gameplay/tutorial/tutorial_controller.h"

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/events.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/framework/popup_tut.h"
#include "screens/framework/ui_manager.h"

namespace orvell {
namespace {

const Registered<TutorialController> kTutorialController;

/// World units between the first enemy and the edges of what the player sees: its half size, and the length of the
/// hand that points at it from above.
constexpr float kFirstEnemyMargin = 1;

/// The boss: the tutorial's own enemy, a hundred times as tough, twice as big and ten times as heavy.
constexpr float kBossHp = 100;
constexpr float kBossWeight = 10;
constexpr float kBossScale = 2;
/// Seconds from the first kill to its message, and from the boss's death to the last message of the run and then to
/// the win.
constexpr float kFirstKillSeconds = 1;
constexpr float kBossDownSeconds = 2;

constexpr std::string_view kEvents[] = {
    Constant::TUT_ON_FIRST_ENEMY_IN_SCENE, Constant::TUT_ON_FIRST_ENEMY_DIE,   Constant::TUT_ON_FIRST_LEVEL_REACH,
    Constant::TUT_ON_SECONDS_LEVEL_REACH,  Constant::TUT_ON_THIRD_LEVEL_REACH, Constant::TUT_ON_FIRST_SKILL_MAX,
    Constant::TUT_ON_LEVEL_TUT_END,        Constant::TUT_ON_UI_INIT_DONE,      Constant::TUT_ON_QUIT_TUT};

}  // namespace

void TutorialController::Describe(Fields& fields) {
  fields("tutorialSteps", tutorialSteps);
  fields("enemyToSpawn", enemyToSpawn);
  fields("popupTut", popupTut);
  fields("popupTaptoPlay", popupTaptoPlay);
}

void TutorialController::Check(Checks& checks) const {
  checks.That(!tutorialSteps.empty(), "a tutorial needs its steps");
  for (const TutorialStep& step : tutorialSteps) checks.NeedsText(step.TextKey);
}

void TutorialController::OnCreate() {
  BecomeInstance();
  if (auto* button = popupTaptoPlay->Get<ui::Button>()) button->onClick.Add(*this, [this] { OnFirstTap(); });
}

void TutorialController::StartTutorial() { popupTaptoPlay->SetActive(true); }

void TutorialController::OnFirstTap() {
  popupTaptoPlay->SetActive(false);
  if (UIManager* screens = UIManager::Instance) screens->StartGame();
  firstEnemy = true;
  popupTut->OnClicked = [this] { OnStep(); };
  disposables.emplace(*this);
  disposables->After(Wait::Seconds(kFirstStepSeconds), [this] { OnStep(); });
  disposables->After(Wait::Seconds(kFirstStepSeconds), [this] { AddStream(kFirstStreamPeriod); });
  disposables->Every(Wait::Seconds(kStreamAdderPeriod), [this] { AddStream(kStreamPeriod); });
  Events::Listen(Constant::TUT_ON_FIRST_ENEMY_IN_SCENE, *this, [this] { OnFirstEnemyInScene(); });
  Events::Listen(Constant::TUT_ON_QUIT_TUT, *this, [this] { OnOutTut(); });
}

void TutorialController::AddStream(float period) {
  disposables->Every(Wait::Seconds(period), [this] { SpawnEnemy(); });
}

void TutorialController::OnStep() {
  if (currentId >= static_cast<int>(tutorialSteps.size())) {
    TutorialDone();
    return;
  }
  currentStep = tutorialSteps[currentId];
  if (!currentStep.WaitCondition) ShowTut();
  // The vehicle gets its weapon with the first message.
  if (currentId == 1) {
    if (SkillController* skills = SkillController::Instance) skills->GameInit();
  }
}

void TutorialController::ShowTut() {
  popupTut->Show();
  popupTut->InitTut(Helper::GetTranslation(currentStep.TextKey), currentStep.showBlackBG, currentStep.overideAnchor,
                    currentStep.targetAnchor, currentStep.anchor, currentStep.interactButton, currentStep.activeHand,
                    currentStep.hideOnClick);
  ++currentId;
}

void TutorialController::SetAnchor(Vec2 point) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  ui::RectTransform& anchor = *popupTut->childRect;
  anchor.Object().SetPosition(ui::CanvasFromScene().Point(camera->WorldToCanvas(point)));
  currentStep.anchor = anchor.AnchoredPosition();
}

void TutorialController::SpawnEnemy() {
  if (firstEnemy) {
    // Where the player sees it whole, as the tutorial points at it: not under the banner or the display.
    pos = Helper::GetRandomPosInSight(kFirstEnemyMargin);
    Enemy::SpawnEmptyEnemy(enemyToSpawn, pos).Init(false, 1, 1, 1, 1, 1);
    firstEnemy = false;
    Events::Emit(Constant::TUT_ON_FIRST_ENEMY_IN_SCENE, pos);
  }
  Enemy::SpawnEmptyEnemy(enemyToSpawn, Helper::GetRandomSpawnPos()).Init(false, 1, 1, 1, 1, 1);
}

void TutorialController::SpawnBoss() {
  Enemy::SpawnEmptyEnemy(enemyToSpawn, Helper::GetRandomSpawnPos()).Init(true, kBossHp, 1, 0, kBossWeight, kBossScale);
}

void TutorialController::OnFirstEnemyInScene() {
  Events::StopListening(Constant::TUT_ON_FIRST_ENEMY_IN_SCENE, *this);
  SetAnchor(pos);
  ShowTut();
  Events::Listen(Constant::TUT_ON_FIRST_ENEMY_DIE, *this, [this] { OnFirstEnemyDie(); });
}

void TutorialController::OnFirstEnemyDie() {
  Events::StopListening(Constant::TUT_ON_FIRST_ENEMY_DIE, *this);
  SetAnchor(pos);
  disposables->After(Wait::Seconds(kFirstKillSeconds), [this] { ShowTut(); });
  Events::Listen(Constant::TUT_ON_FIRST_LEVEL_REACH, *this, [this] { OnFirstLevelReach(); });
}

void TutorialController::OnFirstLevelReach() {
  Events::StopListening(Constant::TUT_ON_FIRST_LEVEL_REACH, *this);
  ShowTut();
  Events::Listen(Constant::TUT_ON_SECONDS_LEVEL_REACH, *this, [this] { OnSecondLevelReach(); });
}

void TutorialController::OnSecondLevelReach() {
  Events::StopListening(Constant::TUT_ON_SECONDS_LEVEL_REACH, *this);
  ShowTut();
  Events::Listen(Constant::TUT_ON_THIRD_LEVEL_REACH, *this, [this] { OnThirdLevelReach(); });
  AddStream(kStreamPeriod);
}

void TutorialController::OnThirdLevelReach() {
  Events::StopListening(Constant::TUT_ON_THIRD_LEVEL_REACH, *this);
  ShowTut();
  Events::Listen(Constant::TUT_ON_FIRST_SKILL_MAX, *this, [this] { OnFirstSkillMax(); });
  AddStream(kStreamPeriod);
}

void TutorialController::OnFirstSkillMax() {
  Events::StopListening(Constant::TUT_ON_FIRST_SKILL_MAX, *this);
  ShowTut();
  disposables.emplace(*this);
  SpawnBoss();
  Events::Listen(Constant::TUT_ON_LEVEL_TUT_END, *this, [this] { OnLevelTutEnd(); });
}

void TutorialController::OnLevelTutEnd() {
  Events::StopListening(Constant::TUT_ON_LEVEL_TUT_END, *this);
  disposables->After(Wait::Seconds(kBossDownSeconds), [this] {
    ShowTut();
    disposables->After(Wait::Seconds(kBossDownSeconds), [] { GameplayManager::Instance->ShowPopupEndGame(true); });
  });
  Events::Listen(Constant::TUT_ON_UI_INIT_DONE, *this, [this] { OnHomeInitDone(); });
}

void TutorialController::OnHomeInitDone() {
  Events::StopListening(Constant::TUT_ON_UI_INIT_DONE, *this);
  ShowTut();
}

void TutorialController::OnOutTut() { TutorialDone(); }

void TutorialController::TutorialDone() {
  disposables.reset();
  if (Player* player = Player::Instance) {
    player->playerData.IsPlayTut = true;
    player->SaveData();
  }
  popupTut->Hide();
  for (const std::string_view event : kEvents) Events::StopListening(event, *this);
}

}  // namespace orvell
