#pragma once

#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/time/disposables.h"

namespace orvell {

class PoolingObject;
class UIBase;
class UIDie;
class UIInGame;
class UIPauseInGame;
class UIPopupLose;
class UIPopupWin;
class UITextPopup;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui

/// Holds every screen: starts them at start-up, switches between home and the run, opens them on request, owns
/// the back key, the toasts, the white flash, the flying coins and the timer that allows the rating prompt.
/// Screens that are not made yet stay empty, and every use of them does nothing.
class UIManager : public Component, public Singleton<UIManager> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnFrame() override;

  void Init();
  /// From the home screens to the run's.
  void StartGame();
  void ReturnHome();

  void OpenHomeSetting();
  void OpenSelectCarPopup();
  void OpenPopupEndless();
  void OpenPopupMoreGames();
  void OpenPopupShop();
  void OpenPopupLuckyWheel();
  void OpenPopupDailyLogin();
  void OpenPopUpRate();
  void PauseGame();
  void ShowPopupDie();
  void ShowPopupSelectSkill();
  void ShowPopupWin();
  void ShowPopupLose();
  void ShowPopupOpenChestBoss();
  void ShowUIIngame();

  /// The HUD's boss warning, for `seconds` of run time.
  void Warning(float seconds);
  void FlashScreen();
  Routine IEFlash();
  /// Coins fly from `startRect` to the coin counter.
  void PlayFxCoin(ui::RectTransform& startRect);
  void ShowTextNotEnoughCoin();
  void ShowTextNoAds();
  void ShowTextNoInternet();
  /// 1 the no-ads toast, 0 the no-internet toast, any other nothing.
  void ShowTextAds(int id);
  /// Shown once the run plays at full speed with no gameplay screen open.
  void PendingUI(UIBase& ui);
  bool CanShowRate() const { return canShowRate; }
  void OnRateUsTimer();
  void UnScaleTime() {}
  void SpawnExp();
  void TestFxCoin();

  /// A pausing screen has opened: time stands still until the last of them has closed.
  static void HoldTime(const UIBase& screen);
  static void ReleaseTime(const UIBase& screen);
  /// The open gameplay screens, each once, in opening order.
  void AddGameUI(UIBase& screen);
  void RemoveGameUI(const UIBase& screen);

  Handle<UIBase> uiHome;
  Handle<UIBase> uIHomeSetting;
  Handle<UIBase> uISelectVehicle;
  Handle<UIBase> popupEndless;
  Handle<UIInGame> uIInGame;
  Handle<UIPauseInGame> uIPauseInGame;
  Handle<UIPopupWin> uIPopupWin;
  Handle<UIPopupLose> uIPopupLose;
  Handle<UIBase> uISelectSkill;
  Handle<UIBase> uIPopupOpenChest;
  Handle<UIDie> uIDie;
  Handle<ui::Image> flashImage;
  Handle<UIBase> popupMoreGames;
  Handle<UIBase> popupShop;
  Handle<UIBase> popupLuckyWheel;
  Handle<UIBase> popupDailyLogin;
  Handle<UIBase> popupRate;
  Handle<UIBase> popupEquipmentInfo;
  Handle<UITextPopup> textNotEnoughtCoin;
  Handle<UITextPopup> textNoInternet;
  Handle<UITextPopup> textNoAds;
  Template<PoolingObject> coinPrfs;
  /// Where flying coins land: the home screen's coin counter.
  Handle<ui::RectTransform> coinIconTransform;
  Handle<ui::RectTransform> safeArea;
  /// Developer mode.
  bool tester = false;
  /// The tutorial run is enabled.
  bool playTut = true;
  std::vector<Handle<UIBase>> currentGameUI;
  Handle<UIBase> pendingUI;
  std::optional<Disposables> rateUsDespawn;
  bool canShowRate = false;

 private:
  void CheckBackKey();
  Routine IEfxCoin(Handle<ui::RectTransform> startRect);
};

}  // namespace orvell
