#include "foundation/timer_system.h"

#include "engine/application.h"
#include "engine/scene/events.h"
#include "engine/storage/stores.h"
#include "engine/time/time.h"
#include "foundation/constant.h"
#include "foundation/data_player.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/sound_manager.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/ui_manager.h"
#include "services/ads_manager.h"
#include "services/sdk_kv_manager.h"

namespace orvell {
namespace {

const Registered<TimerSystem> kTimerSystem;

}  // namespace

void TimerSystem::OnCreate() {
  BecomeInstance();
  tcount = 0;
}

void TimerSystem::OnStart() {
  // The equipment comes first: the vehicle's hit points and attack include the worn item's.
  EquipmentController::Instance->Init();
  Player::Instance->Init();
  GameplayManager::Instance->SetState(GameState::MainUi);
  UIManager::Instance->Init();
  // Last, so that a tutorial run that the screens started plays the home music.
  SoundManager::Instance->Init();
  // What could not be read is kept aside either way; the player learns whether a good copy took its place.
  if (const StoreHealth& health = Application::SaveHealth(); health.setAside) {
    Helper::ShowText(Application::Translate(health.restored ? "lb_save_restored" : "lb_save_lost"));
  }
}

void TimerSystem::OnFrame() {
  tcount += Time::Delta();
  // At most one tick a frame: after a long frame the seconds left over tick on the frames that follow.
  if (tcount >= 1) {
    Tick();
    tcount -= 1;
  }
  TimerUpdate(Time::Delta());
}

void TimerSystem::Tick() {
  Events::Emit(Constant::TIMER_TICK_EVENT);
  Player::Instance->playerData.CheckNewDay();
}

void TimerSystem::TimerUpdate(float frameSeconds) {
  Events::Emit(Constant::TIMER_UPDATE_EVENT, frameSeconds);
  ObjectPooler::Instance->OnUpdate(frameSeconds);
  CheckBanner();
  // Once: the game goes on and keeps trying, and the player knows that the latest progress is not on disk yet.
  if (Application::SaveHealth().savingFails && !toldSavingFails) {
    toldSavingFails = true;
    Helper::ShowText(Application::Translate("lb_save_failing"));
  }
}

void TimerSystem::CheckBanner() {
  const bool adFree = Player::Instance->IsOnNoAds();
  if (bannerOn && adFree) {
    HideBanner();
  } else if (!bannerOn && !adFree) {
    ShowBanner();
  }
}

void TimerSystem::ShowBanner() {
  bannerOn = true;
  SDKKVManager::Instance->AdsManager()->ShowBanner();
}

void TimerSystem::HideBanner() {
  bannerOn = false;
  SDKKVManager::Instance->AdsManager()->HideBanner();
}

void TimerSystem::StopTimeScale() {
  Time::SetScale(0);
  GameplayManager::Instance->SetState(GameState::Pause);
}

void TimerSystem::StopTimeScale(float seconds, const Action& callBack) {
  delayedStop.Dispose();
  delayedStop.After(Wait::RealSeconds(seconds), [callBack] {
    if (callBack) callBack();
    StopTimeScale();
  });
}

void TimerSystem::CancelDelayedStop() { delayedStop.Dispose(); }

void TimerSystem::ReturnTimeScale() {
  Time::SetScale(1);
  GameplayManager& run = *GameplayManager::Instance;
  if (run.State() == GameState::Pause) run.SetState(GameState::Gameplay);
}

void TimerSystem::WaitOneFrame(Action callBack) { StartRoutine(IEOneFrame(std::move(callBack))); }

void TimerSystem::WaitToGame(Action callBack) { StartRoutine(IEWaitToGame(std::move(callBack))); }

bool TimerSystem::IsNormalGame() {
  return GameplayManager::Instance->State() == GameState::Gameplay && Time::Scale() == 1;
}

Routine TimerSystem::IEOneFrame(Action callBack) {
  co_await Wait::EndOfFrame();
  callBack();
}

Routine TimerSystem::IEWaitToGame(Action callBack) {
  while (!IsNormalGame()) co_await Wait::NextFrame();
  callBack();
}

}  // namespace orvell
