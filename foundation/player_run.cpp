// The vehicle's side of a run: damage, healing, destruction, revival, immortality and the aim.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/events.h"
#include "engine/time/random.h"
#include "foundation/car_controller.h"
#include "foundation/constant.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/sound_manager.h"
#include "foundation/timer_system.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/player/hp_bar_player.h"
#include "gameplay/player/player_stats.h"
#include "gameplay/player/tank_movement.h"
#include "gameplay/player/tank_range.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/framework/ui_manager.h"

namespace orvell {
namespace {

/// Seconds of run time that a revived vehicle takes no damage.
constexpr float kReviveImmortality = 2;
/// Percent of the maximum hit points that a revive gives back.
constexpr float kReviveHeal = 50;
/// Seconds of run time that an insurance shield lasts.
constexpr double kInsuranceShield = 3;

}  // namespace

// SetCar comes first because the revival count and the starting hit points below are read from the
// attributes it rebuilds.
void Player::StartGame() {
  SetCar();
  isGetRevieSkill = false;
  revivalCount = TotalRevival();
  revivalSkillCount = 0;
  adsRevieCount = 1;
  dieing = false;
  isImortal = false;
  timedImmortalities = 0;
  currentHp = MaxHp();
  if (tankMovement != nullptr) tankMovement->Init();
  if (hpBar != nullptr) hpBar->Init();

  insuranceCooling = false;
  insurancing = false;
  ShowOnly(shieldInsurance, false);
  EquipmentController::Item insurance;
  activeInsurance = EquipmentController::Instance->IsEquipped(EBaseEquipment::Insurance_Shield, insurance);
  if (activeInsurance) {
    insuranceCooldown = insurance->EquipmentBase.valueEffect;
    // Clears the damage sum every second, so CheckInsurence compares what was taken within one
    // such second and not over the whole run.
    insuranceDispose.emplace(*this).Every(1, [this] { cachedInsuranceDamage = 0; });
  }
  ShowOnly(characterLight, false);
  StartRoutine(IEStartSkills());
}

Routine Player::IEStartSkills() {
  // The half-second wait precedes each popup, the first included, and StartSkill is read again on
  // every pass.
  for (int picks = 0; picks < StartSkill(); ++picks) {
    co_await Wait::Seconds(0.5);
    UIManager::Instance->ShowPopupSelectSkill();
  }
}

void Player::TakeDamage(float value, Enemy* /*source*/) {
  if (isImortal || currentHp < 0 || dieing || insurancing) return;
  // Evasion is a chance from 0 to 1, so 0.2 avoids about one hit in five.
  if (Evasion() > Random::Value()) return;
  // Luck may grant a second evasion roll: with luck 30 and evasion 0.2, about 30 percent of the
  // hits that passed the first roll get another 20 percent chance to miss.
  if (Luck() > static_cast<float>(Random::Range(0, 100)) && Evasion() > Random::Value()) return;
  // A hit of 20 with 25 percent reduction costs 15. Should the reduction pass 100, the damage
  // turns negative, and the cap below keeps the hit points within the maximum.
  const float damage = value * (1 - DamageReviceReduction() / 100);
  currentHp = std::min(currentHp - damage, MaxHp());
  if (currentHp <= 0) {
    currentHp = 0;
    PlayerDie();
  }
  if (activeInsurance && !insuranceCooling) CheckInsurence(damage);
  CheckBerserk();
  GameplayManager::Instance->Vibrate();
  OnHpChange();
  Events::Emit(Constant::ON_PLAYER_TAKE_DAMAGE, damage);
}

// The shield needs more than a tenth of the maximum in one window. With 200 hit points, hits of 12
// and 9 sum to 21 and raise it, while exactly 20 does not.
void Player::CheckInsurence(float damage) {
  cachedInsuranceDamage += damage;
  if (cachedInsuranceDamage <= MaxHp() / 10) return;
  insurancing = true;
  cachedInsuranceDamage = 0;
  ShowOnly(shieldInsurance, true);
  // Both timers belong to the run, and end with it.
  runTimers.After(kInsuranceShield, [this] {
    // The cool-down starts when the shield ends, so the next one can come no sooner than three
    // seconds plus the cool-down after this one was raised.
    insuranceCooling = true;
    runTimers.After(insuranceCooldown, [this] { insuranceCooling = false; });
    insurancing = false;
    ShowOnly(shieldInsurance, false);
  });
}

void Player::CheckBerserk() {
  const float missing = (MaxHp() - currentHp) / MaxHp();
  // Assigned, not added, so repeated calls do not pile up. A Berserk value of 0.01 with half the
  // hit points missing gives 0.01 * 100 * 0.5 * 100 = 50; at full hit points it is 0.
  playerStats->AttackAttribute.ValuePercentLocalBase = playerStats->Berserk.Value * 100 * missing * 100;
}

void Player::HealBy(float amount) {
  // A destroyed vehicle comes back only by a revival, with the hit points that it gives.
  if (dieing) return;
  currentHp = std::min(currentHp + amount, MaxHp());
  // Healing lowers the missing share, so the attack bonus has to be worked out again.
  CheckBerserk();
  OnHpChange();
}

void Player::AutoRecovery() {
  if (HpRecover() > 0) HealBy(HpRecover() * MaxHp() / 100);
}

void Player::RecoverHpPercent(float value) {
  if (value > 0) HealBy(MaxHp() * value / 100);
}

void Player::RecoverHpValue(float value) { HealBy(value); }

// Sets dieing, which blocks further damage and healing until Revival clears it. A tutorial run
// ends at once; other runs pass through TimerSystem, and CheckShowPopupDie counts the revives only
// when it is called back.
void Player::PlayerDie() {
  SoundManager::Instance->PlaySoundFx(SoundManager::Instance->dieSfx, false);
  dieing = true;
  if (CarVisualize* visual = CarController::Instance->CurrentVisual()) visual->HideVisual();
  if (tankMovement != nullptr) tankMovement->Stop();
  ShowOnly(graveStone, true);
  SkillController::Instance->StopAction();
  if (GameplayManager::Instance->CurrentGameplayType() == GameType::Tutorial) {
    GameplayManager::Instance->ShowPopupEndGame(false);
    return;
  }
  TimerSystem::Instance->StopTimeScale(1, [this] { CheckShowPopupDie(); });
}

void Player::CheckShowPopupDie() {
  // The advert revive counts here, although RevivalCount leaves it out, so a vehicle with no free
  // revives still gets the popup until that one is used.
  if (revivalCount + adsRevieCount + revivalSkillCount <= 0) {
    GameplayManager::Instance->ShowPopupEndGame(false);
  } else {
    UIManager::Instance->ShowPopupDie();
  }
}

void Player::Revival() {
  SoundManager::Instance->PlaySoundFx(SoundManager::Instance->reviveSfx, false);
  GameplayManager::Instance->ReviceItem(EItemInGame::Bomb, 0);
  // Skill revives are spent first, then those from equipment, and the advert one only when no free
  // revive is left. With one of each, three revivals use them in that order.
  if (revivalCount + revivalSkillCount <= 0) {
    --adsRevieCount;
  } else if (revivalSkillCount > 0) {
    if (--revivalSkillCount == 0) playerStats->ClearRivival();
  } else {
    --revivalCount;
  }
  // Must be cleared before HealBy below, which does nothing while it is set.
  dieing = false;
  ShowOnly(graveStone, false);
  if (CarVisualize* visual = CarController::Instance->CurrentVisual()) visual->ShowVisual();
  if (tankMovement != nullptr) tankMovement->Init();
  SetImortal(kReviveImmortality);
  HealBy(MaxHp() * kReviveHeal / 100);
  SkillController::Instance->ReturnAction();
}

void Player::AddRevival() {
  isGetRevieSkill = true;
  ++revivalSkillCount;
}

void Player::SetImortal() {
  isImortal = true;
  // An empty handle falls back to the default shield, here and in StopImortal.
  if (!shieldObj) shieldObj = cachedShieldObj;
  ShowOnly(shieldObj, true);
}

void Player::StopImortal() {
  isImortal = false;
  if (!shieldObj) shieldObj = cachedShieldObj;
  ShowOnly(shieldObj, false);
}

void Player::SetImortal(float seconds) { StartRoutine(IEImortal(seconds)); }

// Counts overlapping calls. If 5 seconds start at 0 and 4 seconds at 3, the first ends at 5 and
// leaves the count at 1, so the shield stays until the second ends at 7.
Routine Player::IEImortal(float seconds) {
  ++timedImmortalities;
  SetImortal();
  co_await Wait::Seconds(seconds);
  // An earlier immortality that ends does not cut a later one short.
  if (--timedImmortalities == 0) StopImortal();
}

void Player::SetShield(SceneObject* shield) {
  // The old shield is hidden while the handle still refers to it; afterwards SetImortal and
  // StopImortal act only on the new one, which stays as it is until then.
  ShowOnly(shieldObj, false);
  shieldObj = shield;
}

void Player::ToggleImortal() {
  if (isImortal) {
    StopImortal();
  } else {
    SetImortal();
  }
}

void Player::ToggleKillZone() {
  if (killZone != nullptr) killZone->SetActive(!killZone->IsActive());
}

void Player::UseWeapon(float attackTime) {
  // The aim point is refreshed first, so the shot uses the enemy found now and not the one from
  // the last shot.
  GetTarget();
  CarController::Instance->UseWeapon(attackTime);
}

void Player::GetTarget() {
  const Enemy* enemy = tankRange != nullptr ? tankRange->GetTarget() : nullptr;
  // With no enemy near, the world point (0, 10): ahead of where every run starts.
  Target = enemy != nullptr ? enemy->Position() : Vec2(0, 10);
}

// Call this before the maximum changes and UpdateMaxHp after it. With 60 of 100 the share is 0.6,
// and a new maximum of 150 then gives 90.
void Player::SavePercentCurrentHp() { cachedPercentHp = currentHp / MaxHp(); }

void Player::UpdateMaxHp() {
  currentHp = MaxHp() * cachedPercentHp;
  OnHpChange();
}

void Player::LevelEnd(bool win) {
  StopRoutines();
  // A stopped immortality routine never reaches its own decrement, so the count is reset by hand.
  timedImmortalities = 0;
  TimerSystem::Instance->CancelDelayedStop();
  if (CarVisualize* visual = CarController::Instance->CurrentVisual()) visual->ResetVisual();
  // Only a win in the highest unlocked zone opens another; replaying a lower one changes nothing
  // here.
  if (win && playerData.maxMapUnlock == playerData.currentMap) playerData.UnlockLevel();
  if (tankMovement != nullptr) tankMovement->Stop();
  insuranceDispose.reset();
  runTimers.Dispose();
  // The disposed timer would have lowered this flag and hidden the shield, so both are done here.
  insurancing = false;
  ShowOnly(shieldInsurance, false);
  // Must precede Init, which reloads the profile from the store and would otherwise discard the
  // unlock and the records of this run.
  SaveData();
  SetPosition(Vec2(0));
  Init();
}

}  // namespace orvell
