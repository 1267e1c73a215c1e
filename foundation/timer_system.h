#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/time/disposables.h"

namespace orvell {

/// Runs the game's start-up in its fixed order, drives the clock's events of each second and each frame, keeps the
/// banner in step with the ad-free window, and stops and restores time for the screens.
class TimerSystem : public Component, public Singleton<TimerSystem> {
 public:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// Time stands still, and a run is paused.
  static void StopTimeScale();
  /// The same after `seconds` of real time, once `callBack` has run.
  void StopTimeScale(float seconds, const Action& callBack);
  /// Drops a delayed stop that has not come yet: it belongs to the run that asked for it.
  void CancelDelayedStop();
  /// Time runs again; a paused run plays on.
  static void ReturnTimeScale();
  /// `callBack` at the end of this frame.
  void WaitOneFrame(Action callBack);
  /// `callBack` once a run plays at full speed.
  void WaitToGame(Action callBack);
  static bool IsNormalGame();
  void ShowBanner();
  void HideBanner();

 private:
  void Tick();
  void TimerUpdate(float frameSeconds);
  void CheckBanner();
  Routine IEOneFrame(Action callBack);
  Routine IEWaitToGame(Action callBack);

  /// Scaled seconds since the last tick.
  float tcount = 0;
  bool bannerOn = false;
  bool toldSavingFails = false;
  Disposables delayedStop{*this};
};

}  // namespace orvell
