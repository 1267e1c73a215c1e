/*
 * Runs a skill's action on a timer, either at a fixed pace or at one drawn at random when the
 * timer starts. In random mode `OnInterval` re-arms a one-shot timer after each action.
 */
#include "gameplay/enemies/skills/enemy_timer_attack_skill.h"

#include "engine/content/fields.h"
#include "engine/time/random.h"

namespace orvell {
namespace {

const Registered<EnemyTimerAttackSkill> kEnemyTimerAttackSkill;

}  // namespace

void EnemyTimerAttackSkill::Describe(Fields& fields) {
  EnemyAttackSkill::Describe(fields);
  fields("randomInterval", randomInterval);
  fields("interval", interval).Positive();
  fields("minInterval", minInterval).Positive();
  fields("maxInterval", maxInterval).That(maxInterval >= minInterval, "must not be below minInterval");
}

void EnemyTimerAttackSkill::StartTimer() {
  disposables.Dispose();
  if (!randomInterval) {
    disposables.Every(interval, [this] { OnInterval(); });
    return;
  }
  // The draw overwrites `interval` and `OnInterval` reuses it, so a draw of 2.4 gives an action
  // every 2.4 seconds until `StartTimer` runs again.
  interval = Random::Range(minInterval, maxInterval);
  disposables.After(interval, [this] { OnInterval(); });
}

void EnemyTimerAttackSkill::OnInterval() {
  ExcuteSkill();
  if (!randomInterval) return;
  disposables.Dispose();
  disposables.After(interval, [this] { OnInterval(); });
}

}  // namespace orvell
