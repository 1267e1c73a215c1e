/*
 * Keeps the run's display in step with the game through events, and turns experience into levels.
 * InitUI wires the buttons, starts listening and resets the texts, the bar and the bank. Clock,
 * coins and kills are read afresh from GameplayManager when their event comes, while experience is
 * added up here: AddExp raises a level and sets cachedFrame, later gains go to cachedExp, and
 * OnFrame feeds them back once the state is Gameplay. The warning and the item's flight run beside
 * this on a routine and on tweens, which AfterHideAction cuts short.
 */
#include "screens/run/ui_in_game.h"

#include <string>

#include <fmt/format.h>

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/equipment.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/records/data_global_upgrade.h"
#include "foundation/sound_manager.h"
#include "foundation/sprite_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/current_skill_bar.h"

namespace orvell {
namespace {

const Registered<UIInGame> kUIInGame;

// Must name the same events as the Listen calls in InitUI, since OnDisable goes by this list: an
// event left out here would keep its listener.
constexpr std::string_view kEvents[] = {Constant::ON_COINS_CHANGE_IN_GAME, Constant::GAME_TICK_EVENT,
                                        Constant::ON_ENEMY_DIE, Constant::ON_RECEVICE_EXP, Constant::ON_SKILL_CHANGE};

// Seconds of run time of the item's flight.
constexpr float kFlyStartScale = 0.2F;
constexpr float kFlyGrowSeconds = 0.25F;
constexpr double kFlyHoldSeconds = 0.5;
constexpr float kFlyMoveSeconds = 0.5F;
constexpr float kFlyEndScale = 0.25F;
constexpr float kFlyShrinkSeconds = 0.3F;

std::string LevelText(int level) { return fmt::format(fmt::runtime(Helper::GetTranslation("lb_level")), level); }

}  // namespace

void UIInGame::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("buttonPause", buttonPause);
  // Each pair ties a field's name to its handle, so that the developer buttons share one rule: the
  // content may leave them out.
  for (auto [name, button] : {std::pair{"buttonSpawnExp", &buttonSpawnExp},
                              {"buttonMagnet", &buttonMagnet},
                              {"buttonImortal", &buttonImortal},
                              {"buttonKillZone", &buttonKillZone},
                              {"buttonLockExp", &buttonLockExp},
                              {"buttonSpawnEnemy", &buttonSpawnEnemy}}) {
    fields(name, *button).Optional();
  }
  fields("textCount", textCount);
  fields("textCoin", textCoin);
  fields("textKill", textKill);
  fields("textLevel", textLevel);
  fields("expBar", expBar);
  fields("skillBar", skillBar);
  fields("skeletonGraphic", skeletonGraphic);
  fields("warningLabel", warningLabel);
  fields("animIdle", animIdle);
  fields("animShow", animShow);
  fields("animIdleShow", animIdleShow);
  fields("animHide", animHide);
  fields("itemBG", itemBG);
  fields("itemIcon", itemIcon);
  fields("itemRect", itemRect);
  fields("eqFlyStartRect", eqFlyStartRect);
  fields("xpBarRect", xpBarRect).Positive();
  fields("enmyToSpawn", enmyToSpawn).Optional();
  fields("textCountEnemy", textCountEnemy);
}

void UIInGame::InitUI() {
  Wire(buttonPause, [this] { PauseGame(); });
  Wire(buttonSpawnExp, [this] { SpawnExp(); });
  Wire(buttonMagnet, [this] { GetMagnetic(); });
  Wire(buttonImortal, [this] { ToggleImortal(); });
  Wire(buttonKillZone, [this] { ToggleKillZone(); });
  Wire(buttonLockExp, [this] { LockExp(); });
  Wire(buttonSpawnEnemy, [this] { ToggleSpawnEnemy(); });
  Events::Listen(Constant::ON_COINS_CHANGE_IN_GAME, *this, [this] { OnCoinChange(); });
  Events::Listen(Constant::GAME_TICK_EVENT, *this, [this] { OnTick(); });
  Events::Listen(Constant::ON_ENEMY_DIE, *this, [this] { OnEnemyKill(); });
  Events::Listen(Constant::ON_RECEVICE_EXP, *this, [this] { OnReceiveExp(); });
  Events::Listen(Constant::ON_SKILL_CHANGE, *this, [this] { InitSkillBar(); });
  currentExp = 0;
  // The first argument is the need of the level before, 0 here as there is none; AddExp passes the
  // old nextExpLevel in that place.
  nextExpLevel = Player::GlobalUpgrade().GetNextLevelExp(0, GameplayManager::Instance->CurrentLevel());
  textLevel->SetText(LevelText(1));
  textCount->SetText("00:00");
  textCoin->SetText("0");
  textKill->SetText("0");
  ShowBar();  // An empty bar, not the last run's.
  skillBar->InitUI();
  cachedExp = 0;
  cachedFrame = false;
  ResetBanner();
  itemBG->Object().SetActive(false);
  if (!equipmentFlyDispose) equipmentFlyDispose.emplace(*this);
}

void UIInGame::OnDisable() {
  for (std::string_view event : kEvents) Events::StopListening(event, *this);
}

void UIInGame::OnTick() { textCount->SetText(Helper::ConvertTimer(GameplayManager::Instance->CurrentTimePlay())); }

void UIInGame::OnEnemyKill() { textKill->SetText(std::to_string(GameplayManager::Instance->CurrentKillCount())); }

void UIInGame::OnCoinChange() { textCoin->SetText(std::to_string(GameplayManager::Instance->CurrentCoinCount())); }

void UIInGame::OnReceiveExp() { AddExp(Events::Float()); }

// With 8 of 10 held, a gain of 5 makes 13: the level goes up and 3 carry over towards the new
// need. The carry is not tested again in this call, so currentExp may stay above nextExpLevel
// until OnFrame deals with it.
void UIInGame::AddExp(float exp) {
  if (cachedFrame) {
    cachedExp += exp;
    return;
  }
  currentExp += exp;
  if (currentExp >= nextExpLevel) {
    // Set before LevelUp, so that experience arriving during that call is banked and not added to
    // a total that has yet to be reduced.
    cachedFrame = true;
    GameplayManager::Instance->LevelUp();
    const int level = GameplayManager::Instance->CurrentLevel();
    textLevel->SetText(LevelText(level));
    // Takes off the old need, so it must come before nextExpLevel is replaced.
    currentExp -= nextExpLevel;
    nextExpLevel = Player::GlobalUpgrade().GetNextLevelExp(nextExpLevel, level);
  }
  ShowBar();
}

// A need of 0 gives an empty bar instead of a division by zero. With 3 of 12 held and an xpBarRect
// of 400, the width is 100.
void UIInGame::ShowBar() { expBar->SetWidth(nextExpLevel > 0 ? currentExp / nextExpLevel * xpBarRect : 0); }

void UIInGame::OnFrame() {
  textCountEnemy->SetText(std::to_string(EnemySpawner::Instance ? EnemySpawner::Instance->CurrentEnemy() : 0));
  if (!cachedFrame || GameplayManager::Instance->State() != GameState::Gameplay) return;
  // The bank goes back into the bar once the run plays again, one level a frame at most.
  cachedFrame = false;
  // Negative when the last carry alone is above the new need. With 15 of 12 held and nothing
  // banked, room is -3: 3 move to the bank, and adding -3 leaves exactly 12, which raises the
  // level with 0 left over.
  const float room = nextExpLevel - currentExp;
  if (cachedExp > room) {
    // AddExp gets just enough to fill the bar. With 4 of 10 held and 20 banked, 6 go in and raise
    // the level, and 14 stay banked for a later frame, as AddExp sets cachedFrame again.
    cachedExp -= room;
    AddExp(room);
  } else {
    // Emptied before the call, so that whatever a level-up banks during it is kept.
    const float all = std::exchange(cachedExp, 0.0F);
    AddExp(all);
  }
}

void UIInGame::InitSkillBar() { skillBar->InitUI(); }

void UIInGame::Warning(float t) {
  // A new warning starts over, as two routines would fight over the same skeleton.
  if (coroutineWarning) StopRoutine(coroutineWarning);
  coroutineWarning = StartRoutine(IEWarning(t));
}

// Shows the banner, holds it for `t` seconds, hides it and a second later leaves it on the idle
// animation. The phases use different tracks, 2 and 3 and then 0 and 1, so the tracks are cleared
// at each change; otherwise the old loop would play on beside the new one.
Routine UIInGame::IEWarning(float t) {
  SoundManager::Instance->PlaySoundFx(SoundManager::Instance->warningSfx, false);
  Skeleton& banner = *skeletonGraphic;
  warningLabel->SetActive(true);
  banner.ClearTracks();
  banner.AddAnimation(2, animShow, false, 0);
  banner.AddAnimation(3, animIdleShow, true, 0);
  banner.Apply();
  co_await Wait::Seconds(t);
  banner.ClearTracks();
  banner.AddAnimation(0, animHide, false, 0);
  banner.AddAnimation(1, animIdle, true, 0);
  banner.Apply();
  warningLabel->SetActive(false);
  co_await Wait::Seconds(1);
  banner.ClearTracks();
  banner.AddAnimation(0, animIdle, false, 0);
  banner.Apply();
}

// Reaches at once the state in which IEWarning ends, for a fresh run or for a warning that was cut
// off.
void UIInGame::ResetBanner() {
  skeletonGraphic->ClearTracks();
  skeletonGraphic->AddAnimation(0, animIdle, false, 0);
  skeletonGraphic->Apply();
  warningLabel->SetActive(false);
}

// The item grows for 0.25 seconds, holds for 0.5, then moves for 0.5 while it shrinks for 0.3. The
// shrink ends first and switches the item off, so it is gone after 1.05 seconds, before the move
// has run its full length.
void UIInGame::EquipmentFly(const Equipment& equip) {
  equipmentFlyDispose.emplace(*this);
  Tweens::Complete(itemBG->Object());
  Tweens::Complete(itemRect->Object());
  const BaseEquipment& base = equip.EquipmentBase;
  itemBG->sprite = SpriteManager::Instance->GetEquipmentBG(base.Rarity);
  itemIcon->sprite = SpriteManager::Instance->GetEquipmentIcon(base.BaseEquipType);
  SceneObject& item = itemBG->Object();
  item.SetLocalScale(kFlyStartScale);
  item.AttachTo(eqFlyStartRect);
  itemRect->SetAnchoredPosition(Vec2(0));
  item.SetActive(true);
  Tweens::Scale(item, 1, kFlyGrowSeconds).OnComplete([this] {
    equipmentFlyDispose->After(kFlyHoldSeconds, [this] {
      SceneObject& flying = itemBG->Object();
      // The parent changes before the position is read below, as anchored positions count from the
      // parent.
      flying.SetParent(&textCoin->Object());
      ui::RectTransform& rect = *itemRect;
      Tweens::Between(rect, rect.AnchoredPosition(), Vec2(0), kFlyMoveSeconds,
                      [&rect](Vec2 position) { rect.SetAnchoredPosition(position); });
      Tweens::Scale(flying, kFlyEndScale, kFlyShrinkSeconds).OnComplete([&flying] { flying.SetActive(false); });
    });
  });
}

void UIInGame::AfterHideAction() {
  if (coroutineWarning) {
    StopRoutine(coroutineWarning);
    // A stopped routine does not reach its own closing steps, so the banner has to be put back
    // here.
    ResetBanner();
  }
  equipmentFlyDispose.emplace(*this);
  Tweens::Kill(itemBG->Object());
  Tweens::Kill(itemRect->Object());
}

void UIInGame::OnClick() { UIManager::Instance->PauseGame(); }
void UIInGame::PauseGame() { UIManager::Instance->PauseGame(); }

void UIInGame::SpawnExp() { UIManager::Instance->SpawnExp(); }

void UIInGame::GetMagnetic() { GameplayManager::Instance->ReviceItem(EItemInGame::Magnetic, 0); }

void UIInGame::ToggleImortal() { Player::Instance->ToggleImortal(); }

void UIInGame::ToggleKillZone() { Player::Instance->ToggleKillZone(); }

void UIInGame::LockExp() { GameplayManager::Instance->lockExp = !GameplayManager::Instance->lockExp; }

void UIInGame::ToggleSpawnEnemy() {
  if (spawning) {
    StopSpawn();
  } else {
    StartSpawn();
  }
}

void UIInGame::StartSpawn() {
  spawning = true;
  // The handle is tested so that a repeated call does not start a second routine beside the
  // running one.
  if (!spawnCoroutine) spawnCoroutine = StartRoutine(IESpawn());
}

void UIInGame::StopSpawn() {
  spawning = false;
  if (spawnCoroutine) StopRoutine(spawnCoroutine);
}

// Has no end of its own and runs until it is stopped, spawning kSpawnBatch enemies, 100, each
// second. The wait stands ahead of the template test, so that with nothing to spawn the loop still
// yields and picks up a template set later.
Routine UIInGame::IESpawn() {
  while (true) {
    co_await Wait::Seconds(1);
    if (!enmyToSpawn) continue;
    for (int i = 0; i < kSpawnBatch; ++i) {
      Enemy::SpawnEmptyEnemy(enmyToSpawn, Helper::GetRandomSpawnPos()).Init(false, 1, 1, 1, 1, 1);
    }
  }
}

}  // namespace orvell
