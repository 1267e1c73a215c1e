#pragma once

#include <optional>

#include "engine/time/disposables.h"
#include "screens/framework/ui_base.h"

namespace orvell {

class CurrentSkillBar;
class Equipment;
class Enemy;
class Skeleton;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui

/// The run's heads-up display: clock, coins, kills, live enemies, the experience bar and level, the held skills,
/// the boss warning and a dropped item's flight to the coins. Experience turns into levels here.
class UIInGame : public UIBase {
 public:
  void Describe(Fields& fields) override;
  void InitUI() override;
  void OnFrame() override;
  void OnDisable() override;
  void AfterHideAction() override;

  void OnTick();
  void OnEnemyKill();
  void OnCoinChange();
  void OnReceiveExp();
  /// At most one level a call; what comes while a level-up is pending is banked.
  void AddExp(float exp);
  void InitSkillBar();
  /// The boss warning, for `t` seconds of run time.
  void Warning(float t);
  /// A dropped item flies from the middle to the coins.
  void EquipmentFly(const Equipment& equip);
  void OnClick();
  void PauseGame();

  // The developer tools.
  void SpawnExp();
  void GetMagnetic();
  void ToggleImortal();
  void ToggleKillZone();
  void LockExp();
  void ToggleSpawnEnemy();
  void StartSpawn();
  void StopSpawn();

  Handle<ui::Button> buttonPause;
  Handle<ui::Button> buttonSpawnExp;
  Handle<ui::Button> buttonMagnet;
  Handle<ui::Button> buttonImortal;
  Handle<ui::Button> buttonKillZone;
  Handle<ui::Button> buttonLockExp;
  Handle<ui::Button> buttonSpawnEnemy;
  Handle<ui::Text> textCount;
  Handle<ui::Text> textCoin;
  Handle<ui::Text> textKill;
  Handle<ui::Text> textLevel;
  Handle<ui::RectTransform> expBar;
  Handle<CurrentSkillBar> skillBar;
  Handle<Skeleton> skeletonGraphic;
  /// The warning's words, shown with its band.
  Handle<SceneObject> warningLabel;
  std::string animIdle = "Idle";
  std::string animShow = "Show";
  std::string animIdleShow = "IdleShow";
  std::string animHide = "Hide";
  Handle<ui::Image> itemBG;
  Handle<ui::Image> itemIcon;
  Handle<ui::RectTransform> itemRect;
  Handle<SceneObject> eqFlyStartRect;
  float currentExp = 0;
  /// What the current level needs.
  float nextExpLevel = 0;
  /// Canvas units of the full bar.
  float xpBarRect = 0;
  RoutineHandle coroutineWarning;
  std::optional<Disposables> equipmentFlyDispose;
  /// A level-up is pending: experience is banked until the run plays again.
  bool cachedFrame = false;
  float cachedExp = 0;
  Template<Enemy> enmyToSpawn;
  bool spawning = false;
  RoutineHandle spawnCoroutine;
  Handle<ui::Text> textCountEnemy;

 private:
  static constexpr int kSpawnBatch = 100;

  Routine IEWarning(float t);
  Routine IESpawn();
  void ResetBanner();
  void ShowBar();
};

}  // namespace orvell
