/*
 * Runs the tutorial as a chain of messages over live play. OnFirstTap starts the run and its
 * timers; from then on a tap on the popup calls OnStep, which copies the next step into
 * `currentStep` and either shows it or leaves it for an event. Along the chain a handler drops its
 * own listener, shows the loaded step and, until the last one, listens for the event that follows.
 * The timers live in `disposables`, which holds a value from the first tap until TutorialDone.
 */
#include "gameplay/tutorial/tutorial_controller.h"

#include <algorithm>
#include <glm/common.hpp>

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
/// World units from the vehicle's middle past the end of its turret, turned any way: what the first message leaves
/// clear. Places are drawn at random until one does, this many at most.
constexpr float kVehicleReach = 0.85F;
constexpr int kFirstEnemyDraws = 40;

/// The boss: the tutorial's own enemy, a hundred times as tough, twice as big and ten times as heavy.
constexpr float kBossHp = 100;
constexpr float kBossWeight = 10;
constexpr float kBossScale = 2;
/// Seconds from the first kill to its message, and from the boss's death to the last message of the run and then to
/// the win.
constexpr float kFirstKillSeconds = 1;
constexpr float kBossDownSeconds = 2;

// Holds each event that this class listens for, so that TutorialDone can drop whichever listeners
// are left. An event added to the chain belongs here too, or its listener would outlast the
// tutorial.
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
  fields("keepClear", keepClear);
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
  // Comes before the timers below, since they are added through the optional; a set left from an
  // earlier tap is destroyed here.
  disposables.emplace(*this);
  disposables->After(Wait::Seconds(kFirstStepSeconds), [this] { OnStep(); });
  disposables->After(Wait::Seconds(kFirstStepSeconds), [this] { AddStream(kFirstStreamPeriod); });
  disposables->Every(Wait::Seconds(kStreamAdderPeriod), [this] { AddStream(kStreamPeriod); });
  // Only the head of the chain and the quit event get listeners here. The other handlers are
  // hooked up one at a time, so a level-up before the first kill finds no listener.
  Events::Listen(Constant::TUT_ON_FIRST_ENEMY_IN_SCENE, *this, [this] { OnFirstEnemyInScene(); });
  Events::Listen(Constant::TUT_ON_QUIT_TUT, *this, [this] { OnOutTut(); });
}

// Streams add up, as none replaces another: the first, at 0.5 seconds, gives 2 enemies a second,
// and one more at 0.3 seconds brings that to about 5.3.
void TutorialController::AddStream(float period) {
  disposables->Every(Wait::Seconds(period), [this] { SpawnEnemy(); });
}

void TutorialController::OnStep() {
  if (currentId >= static_cast<int>(tutorialSteps.size())) {
    TutorialDone();
    return;
  }
  // A copy, so that SetAnchor can overwrite the anchor for this showing and leave the authored
  // list as it was.
  currentStep = tutorialSteps[currentId];
  // A waiting step stays loaded, with `currentId` still on it, until its event's handler calls
  // ShowTut.
  if (!currentStep.WaitCondition) ShowTut();
  // The vehicle gets its weapon with the first message.
  if (currentId == 1) {
    if (SkillController* skills = SkillController::Instance) skills->GameInit();
  }
}

// Shows `currentStep`, not the entry at `currentId`, so OnStep must have loaded the step first.
// The index moves on only here: a second call without an OnStep between them would repeat the
// message and still advance the index.
void TutorialController::ShowTut() {
  popupTut->Show();
  popupTut->InitTut(Helper::GetTranslation(currentStep.TextKey), currentStep.showBlackBG, currentStep.overideAnchor,
                    currentStep.targetAnchor, currentStep.anchor, currentStep.interactButton, currentStep.activeHand,
                    currentStep.hideOnClick);
  ++currentId;
}

// Converts by moving the bubble itself to the point and reading back its anchored position, so
// each call leaves the bubble displaced. The final place is the anchor that ShowTut passes on.
std::optional<Vec2> TutorialController::AnchorFor(Vec2 point) {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return std::nullopt;
  ui::RectTransform& anchor = *popupTut->childRect;
  anchor.Object().SetPosition(ui::CanvasFromScene().Point(camera->WorldToCanvas(point)));
  return anchor.AnchoredPosition();
}

// Without a camera the step keeps its authored anchor.
void TutorialController::SetAnchor(Vec2 point) {
  if (const std::optional<Vec2> anchor = AnchorFor(point)) currentStep.anchor = *anchor;
}

// Tries random places and tests where the message would lie for each. If the third draw clears the
// vehicle but covers the joystick and the seventh clears everything, the seventh is returned; if
// no draw clears everything, the third is.
Vec2 TutorialController::FirstEnemyPoint() {
  // Where the player sees it whole, as the tutorial points at it: not under the banner or the display.
  const auto draw = [] { return Helper::GetRandomPosInSight(kFirstEnemyMargin); };
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return draw();
  const Vec2 vehicle = Player::Instance->Position();
  const Vec2 corner = camera->WorldToCanvas(vehicle - Vec2(kVehicleReach));
  const Vec2 opposite = camera->WorldToCanvas(vehicle + Vec2(kVehicleReach));
  // The corners are sorted again because an axis may change direction between world and canvas,
  // and the overlap test needs a true minimum and maximum.
  const Bounds body{glm::min(corner, opposite), glm::max(corner, opposite)};
  // The first place that leaves everything clear; else the first that leaves at least the vehicle clear.
  std::optional<Vec2> clearOfVehicle;
  Vec2 point{0};
  for (int drawn = 0; drawn < kFirstEnemyDraws; ++drawn) {
    point = draw();
    // AnchorFor has a value here, as it returns none only without a camera and that case has
    // already left the method.
    const std::array<Bounds, 2> message = popupTut->MessageAreas(*AnchorFor(point));
    const auto covers = [&message](const Bounds& area) {
      return std::ranges::any_of(message, [&area](const Bounds& part) { return part.Overlaps(area); });
    };
    if (covers(body)) continue;
    if (!clearOfVehicle) clearOfVehicle = point;
    // Parts that are unset or inactive in the scene don't count, so a hidden piece of the display
    // rules out no place.
    const bool coversMore = std::ranges::any_of(keepClear, [&covers](const Handle<ui::RectTransform>& part) {
      return part && part->Object().IsActiveInScene() && covers(part->CanvasBounds());
    });
    if (!coversMore) return point;
  }
  // When every draw covered the vehicle, the last one is used, so the first enemy gets a place in
  // any case.
  return clearOfVehicle.value_or(point);
}

// The first call spawns two enemies: the one in sight that the messages point at, then the usual
// one at a random spawn place.
void TutorialController::SpawnEnemy() {
  if (firstEnemy) {
    // Stored in the member before the event goes out, because OnFirstEnemyInScene and later
    // OnFirstEnemyDie aim their bubbles at it.
    pos = FirstEnemyPoint();
    Enemy::SpawnEmptyEnemy(enemyToSpawn, pos).Init(false, 1, 1, 1, 1, 1);
    firstEnemy = false;
    Events::Emit(Constant::TUT_ON_FIRST_ENEMY_IN_SCENE, pos);
  }
  Enemy::SpawnEmptyEnemy(enemyToSpawn, Helper::GetRandomSpawnPos()).Init(false, 1, 1, 1, 1, 1);
}

void TutorialController::SpawnBoss() {
  Enemy::SpawnEmptyEnemy(enemyToSpawn, Helper::GetRandomSpawnPos()).Init(true, kBossHp, 1, 0, kBossWeight, kBossScale);
}

// The anchor is set before ShowTut, which hands it to the popup; in the other order the message
// would open at the authored place.
void TutorialController::OnFirstEnemyInScene() {
  Events::StopListening(Constant::TUT_ON_FIRST_ENEMY_IN_SCENE, *this);
  SetAnchor(pos);
  ShowTut();
  Events::Listen(Constant::TUT_ON_FIRST_ENEMY_DIE, *this, [this] { OnFirstEnemyDie(); });
}

void TutorialController::OnFirstEnemyDie() {
  Events::StopListening(Constant::TUT_ON_FIRST_ENEMY_DIE, *this);
  // Points at where the first enemy was spawned, since `pos` isn't updated as it moves. The anchor
  // goes into the step that the last tap loaded, which is shown after the delay.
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
  // Adds to the streams already running, so each of these level-ups makes the crowd denser.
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
  // Destroys the old set, and with it the enemy streams and the timer that adds more, before the
  // boss comes. The optional is filled again rather than reset because OnLevelTutEnd schedules on
  // it.
  disposables.emplace(*this);
  SpawnBoss();
  Events::Listen(Constant::TUT_ON_LEVEL_TUT_END, *this, [this] { OnLevelTutEnd(); });
}

void TutorialController::OnLevelTutEnd() {
  Events::StopListening(Constant::TUT_ON_LEVEL_TUT_END, *this);
  disposables->After(Wait::Seconds(kBossDownSeconds), [this] {
    ShowTut();
    // Scheduled only once the first wait is over, so the win comes no sooner than 2 + 2 = 4
    // seconds after the event.
    disposables->After(Wait::Seconds(kBossDownSeconds), [] { GameplayManager::Instance->ShowPopupEndGame(true); });
  });
  // Registered at once rather than after the waits, so the listener is in place before the win can
  // lead back to the home screen.
  Events::Listen(Constant::TUT_ON_UI_INIT_DONE, *this, [this] { OnHomeInitDone(); });
}

void TutorialController::OnHomeInitDone() {
  Events::StopListening(Constant::TUT_ON_UI_INIT_DONE, *this);
  ShowTut();
}

void TutorialController::OnOutTut() { TutorialDone(); }

// Reached by a tap past the last step or by quitting at any point of the chain. Either way the
// tutorial is saved as played.
void TutorialController::TutorialDone() {
  disposables.reset();
  if (Player* player = Player::Instance) {
    player->playerData.IsPlayTut = true;
    player->SaveData();
  }
  popupTut->Hide();
  // Handlers such as OnFirstEnemyDie use the timer set that was just reset, so none may stay
  // registered.
  for (const std::string_view event : kEvents) Events::StopListening(event, *this);
}

}  // namespace orvell
