#include "gameplay/run/enemy_spawner.h"

#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/time/disposables.h"
#include "engine/time/time.h"
#include "foundation/constant.h"
#include "foundation/player.h"
#include "foundation/records/data_zone.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/run/data_manager.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/waves/endless_map_spawner.h"
#include "gameplay/waves/map_spawner.h"

namespace orvell {
namespace {

const Registered<EnemySpawner> kEnemySpawner;

/// Seconds of scaled time between the last enemy's end and the win screen.
constexpr double kWinDelay = 3;

}  // namespace

void EnemySpawner::Describe(Fields& fields) {
  fields("ReSpawnOffset", ReSpawnOffset).Positive();
  fields("endlessSpawner", endlessSpawner);
}

void EnemySpawner::StartGame() {
  winDelay.Dispose();
  listActiveEnemy.clear();
  Events::Listen(Constant::TIMER_UPDATE_EVENT, *this, [this] { OnUpdate(); });
  Events::Listen(Constant::GAME_TICK_EVENT, *this, [this] { Tick(); });
  switch (GameplayManager::Instance->CurrentGameplayType()) {
    case GameType::Endless:
      currentEndlessMapSpawner = &Instantiate(endlessSpawner, &Object());
      currentEndlessMapSpawner->Init();
      break;
    case GameType::Tutorial:
      break;
    case GameType::Campaign: {
      const Template<SceneObject> waves =
          DataManager::Instance->dataZoneMultiplier->GetMapSpawner(Player::Instance->CurrentMap());
      currentMapSpawner = Instantiate(waves, &Object()).Get<MapSpawner>();
      IsLastEnemy = false;
      currentMapSpawner->Init();
      totalTickCount = 0;
      break;
    }
  }
}

void EnemySpawner::Tick() {
  switch (GameplayManager::Instance->CurrentGameplayType()) {
    case GameType::Endless:
      if (currentEndlessMapSpawner) currentEndlessMapSpawner->OnTick();
      return;
    case GameType::Tutorial:
      return;
    case GameType::Campaign:
      break;
  }
  ++totalTickCount;
  if (currentMapSpawner) currentMapSpawner->OnTick();
  if (IsLastEnemy && CurrentEnemy() == 0) {
    IsLastEnemy = false;
    // It belongs to the run, which may still end otherwise meanwhile.
    winDelay.After(kWinDelay, [this] { WinGame(); });
  }
}

void EnemySpawner::OnUpdate() { UpdateEnemies(Events::Float()); }

void EnemySpawner::UpdateEnemies(float frameSeconds) {
  // The places of last frame's dead close up here, where nothing walks the list; this frame's stay empty till next.
  listActiveEnemy.Close();
  for (std::size_t place = 0; place < listActiveEnemy.Places(); ++place) {
    if (Enemy* enemy = listActiveEnemy.At(place)) enemy->OnUpdate(frameSeconds);
  }
}

void EnemySpawner::EndGame() {
  winDelay.Dispose();
  if (currentMapSpawner) currentMapSpawner->Stop();
  if (currentEndlessMapSpawner) currentEndlessMapSpawner->Stop();
  ClearEnemy();
  Events::StopListening(Constant::TIMER_UPDATE_EVENT, *this);
  Events::StopListening(Constant::GAME_TICK_EVENT, *this);
}

void EnemySpawner::ClearEnemy() {
  // Those listed now: what their give-backs may spawn stays listed.
  for (std::size_t place = 0, listed = listActiveEnemy.Places(); place < listed; ++place) {
    if (Enemy* enemy = listActiveEnemy.At(place)) {
      enemy->Despawn();
      // An enemy whose give-back did not take it off the list leaves it all the same.
      listActiveEnemy.Remove(*enemy);
    }
  }
  listActiveEnemy.Close();
}

void EnemySpawner::DealDamageToAllEnemy(float value) {
  // Those listed now: what their deaths spawn is spared.
  for (std::size_t place = 0, listed = listActiveEnemy.Places(); place < listed; ++place) {
    Enemy* enemy = listActiveEnemy.At(place);
    if (enemy == nullptr) continue;
    if (enemy->isBoss) {
      enemy->TakeDamage(value, 0, nullptr, false, true);
    } else {
      enemy->Die();
    }
  }
}

void EnemySpawner::WinGame() { GameplayManager::Instance->ShowPopupEndGame(true); }

void EnemySpawner::SpawnLastWave() {
  if (currentMapSpawner) currentMapSpawner->SpawnLastWave();
  IsLastEnemy = true;
}

float EnemySpawner::IngameMulti() const {
  switch (GameplayManager::Instance->CurrentGameplayType()) {
    case GameType::Endless:
      return currentEndlessMapSpawner ? currentEndlessMapSpawner->currentMultiple : 1;
    case GameType::Tutorial:
      return 1;
    case GameType::Campaign:
      break;
  }
  return currentMapSpawner ? currentMapSpawner->inZoneMultiple : 1;
}

float EnemySpawner::CoinMulti() const {
  return currentEndlessMapSpawner ? currentEndlessMapSpawner->currentCoinMultiple : 1;
}

}  // namespace orvell
