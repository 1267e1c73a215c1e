#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/time/disposables.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace orvell {

class Enemy;
class PopupTut;
namespace ui {
class RectTransform;
}

/// The scripted first run: weak enemies of one kind, messages tied to the first enemy, the first kill, the first
/// three level-ups and the first evolution offered, then a boss whose death wins, and a last message at home. Each
/// message stops the run until it is tapped away; each event handler hands on to the next event.
class TutorialController : public Component, public Singleton<TutorialController> {
 public:
  /// Seconds after the tap to play until the first message, and until the first enemies come.
  static constexpr float kFirstStepSeconds = 2;
  static constexpr float kFirstStreamPeriod = 0.5F;
  /// Seconds between two further streams, and between two spawns of each.
  static constexpr float kStreamAdderPeriod = 30;
  static constexpr float kStreamPeriod = 0.3F;

  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void OnCreate() override;

  /// Shows the tap to play; a tutorial run starts nothing else of its own.
  void StartTutorial();
  void OnFirstTap();
  /// The next step: shown now, or waiting for its event. Past the last one, the tutorial is done.
  void OnStep();
  void ShowTut();
  /// Points the current step's bubble at a point of the world.
  void SetAnchor(Vec2 pos);
  void SpawnEnemy();
  void SpawnBoss();
  void TutorialDone();

  void OnFirstEnemyInScene();
  void OnFirstEnemyDie();
  void OnFirstLevelReach();
  void OnSecondLevelReach();
  void OnThirdLevelReach();
  void OnFirstSkillMax();
  void OnLevelTutEnd();
  void OnHomeInitDone();
  void OnOutTut();

  int CurrentId() const { return currentId; }

  std::vector<TutorialStep> tutorialSteps;
  Template<Enemy> enemyToSpawn;
  Handle<PopupTut> popupTut;
  Handle<SceneObject> popupTaptoPlay;
  /// What the first enemy's message leaves clear, besides the vehicle, where it can: parts of the display and the
  /// joystick.
  std::vector<Handle<ui::RectTransform>> keepClear;

 private:
  /// One more stream of enemies, a spawn every `period` seconds.
  void AddStream(float period);
  /// Where the overlay's anchor goes for a point of the world; none without a camera.
  std::optional<Vec2> AnchorFor(Vec2 point);
  /// A place in sight for the first enemy, where the message that points at it leaves the vehicle clear, and what
  /// `keepClear` names too where some place does.
  Vec2 FirstEnemyPoint();

  int currentId = 0;
  TutorialStep currentStep;
  std::optional<Disposables> disposables;
  bool firstEnemy = true;
  Vec2 pos{0};
};

}  // namespace orvell
