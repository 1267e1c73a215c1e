#include "screens/framework/ui_manager.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/core/engine_local.h"
#include "engine/input/input.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/debug_custom.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/pooling_object.h"
#include "foundation/sound_manager.h"
#include "foundation/timer_system.h"
#include "gameplay/enemies/run_hooks.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/screen_hooks.h"
#include "screens/framework/ui_base.h"
#include "screens/framework/ui_text_popup.h"
#include "screens/run/ui_die.h"
#include "screens/run/ui_in_game.h"
#include "screens/run/ui_pause_in_game.h"
#include "screens/run/ui_popup_lose.h"
#include "screens/run/ui_popup_win.h"

namespace orvell {
namespace {

const Registered<UIManager> kUIManager;

/// Real seconds between two offers of the rating prompt.
constexpr double kRateWait = 5 * 60;
/// Scaled seconds that a toast stays.
constexpr float kToastSeconds = 1.5F;
constexpr int kFlyingCoins = 30;
constexpr int kDeveloperOrbs = 1000;

/// The pausing screens that are open: time runs again only once the last has closed.
struct TimeHolders {
  std::vector<Handle<const UIBase>> screens;
};

void ShowScreen(UIBase* screen) {
  if (screen != nullptr) screen->Show();
}

void HideScreen(UIBase* screen) {
  if (screen != nullptr) screen->Hide();
}

}  // namespace

void UIManager::Describe(Fields& fields) {
  for (auto [name, screen] : {std::pair{"uiHome", &uiHome},
                              {"uIHomeSetting", &uIHomeSetting},
                              {"uISelectVehicle", &uISelectVehicle},
                              {"popupEndless", &popupEndless},
                              {"uISelectSkill", &uISelectSkill},
                              {"uIPopupOpenChest", &uIPopupOpenChest},
                              {"popupMoreGames", &popupMoreGames},
                              {"popupShop", &popupShop},
                              {"popupLuckyWheel", &popupLuckyWheel},
                              {"popupDailyLogin", &popupDailyLogin},
                              {"popupRate", &popupRate},
                              {"popupEquipmentInfo", &popupEquipmentInfo}}) {
    fields(name, *screen).Optional();
  }
  fields("uIInGame", uIInGame);
  fields("uIPauseInGame", uIPauseInGame);
  fields("uIPopupWin", uIPopupWin);
  fields("uIPopupLose", uIPopupLose);
  fields("uIDie", uIDie);
  fields("flashImage", flashImage);
  fields("textNotEnoughtCoin", textNotEnoughtCoin);
  fields("textNoInternet", textNoInternet);
  fields("textNoAds", textNoAds);
  fields("coinPrfs", coinPrfs);
  fields("coinIconTransform", coinIconTransform).Optional();
  fields("safeArea", safeArea).Optional();
  fields("tester", tester);
  fields("playTut", playTut);
}

void UIManager::OnCreate() {
  BecomeInstance();
  tester = tester || Application::IsDeveloper();
  Constant::Sources().developerMode = [] { return Instance ? Instance->tester : Application::IsDeveloper(); };
  RunHooks& run = RunHooks::Get();
  run.showSkillChoice = [] {
    if (Instance != nullptr) Instance->ShowPopupSelectSkill();
  };
  run.showBossChest = [] {
    if (Instance != nullptr) Instance->ShowPopupOpenChestBoss();
  };
}

void UIManager::Init() {
  currentGameUI.clear();
  flashImage->color = Color{1, 1, 1, 0};
  if (Player::Instance->IsPlayTut() || !playTut) {
    ShowScreen(uiHome);
  } else {
    GameplayManager::Instance->StartGame(GameType::Tutorial);
  }
  if (Player::Instance->playerData.rated) {
    canShowRate = false;
  } else {
    rateUsDespawn.emplace(*this);
    rateUsDespawn->After(Wait::RealSeconds(kRateWait), [this] { OnRateUsTimer(); });
  }
}

void UIManager::OnRateUsTimer() {
  if (Player::Instance->playerData.rated) {
    canShowRate = false;
    return;
  }
  canShowRate = true;
  rateUsDespawn.emplace(*this);
  rateUsDespawn->After(Wait::RealSeconds(kRateWait), [this] { OnRateUsTimer(); });
}

void UIManager::StartGame() {
  HideScreen(uiHome);
  ShowScreen(uIInGame);
  // A copy: a screen without an animation leaves the list as it hides.
  for (const Handle<UIBase>& open : std::vector(currentGameUI)) {
    UIBase* screen = open;
    if (screen != nullptr && screen->Object().IsActiveInScene() && screen->IsEnabled()) screen->Hide();
  }
}

void UIManager::ReturnHome() {
  for (const Handle<UIBase>& open : std::vector(currentGameUI)) HideScreen(open);
  HideScreen(uIPauseInGame);
  HideScreen(uIInGame);
  ShowScreen(uiHome);
}

void UIManager::OpenHomeSetting() { ShowScreen(uIHomeSetting); }
void UIManager::OpenSelectCarPopup() { ShowScreen(uISelectVehicle); }
void UIManager::OpenPopupEndless() { ShowScreen(popupEndless); }
void UIManager::OpenPopupMoreGames() { ShowScreen(popupMoreGames); }
void UIManager::OpenPopupShop() { ShowScreen(popupShop); }
void UIManager::OpenPopupLuckyWheel() { ShowScreen(popupLuckyWheel); }
void UIManager::OpenPopupDailyLogin() { ShowScreen(popupDailyLogin); }
void UIManager::OpenPopUpRate() { ShowScreen(popupRate); }
void UIManager::PauseGame() { ShowScreen(uIPauseInGame); }
void UIManager::ShowPopupDie() { ShowScreen(uIDie); }
void UIManager::ShowPopupSelectSkill() { ShowScreen(uISelectSkill); }
void UIManager::ShowPopupWin() { ShowScreen(uIPopupWin); }
void UIManager::ShowPopupLose() { ShowScreen(uIPopupLose); }
void UIManager::ShowPopupOpenChestBoss() { ShowScreen(uIPopupOpenChest); }
void UIManager::ShowUIIngame() { ShowScreen(uIInGame); }

void UIManager::Warning(float seconds) {
  if (uIInGame) uIInGame->Warning(seconds);
}

void UIManager::FlashScreen() { StartRoutine(IEFlash()); }

Routine UIManager::IEFlash() {
  Tweens::Fade(*flashImage, 1, 0.1F);
  co_await Wait::RealSeconds(0.1);
  Tweens::Fade(*flashImage, 0, 0.3F);
}

void UIManager::PlayFxCoin(ui::RectTransform& startRect) {
  StartRoutine(IEfxCoin(Handle<ui::RectTransform>(&startRect)));
}

Routine UIManager::IEfxCoin(Handle<ui::RectTransform> startRect) {
  SoundManager::Instance->PlaySoundFx(SoundManager::Instance->coinMultiSfx, false);
  for (int i = 0; i < kFlyingCoins; ++i) {
    co_await Wait::Seconds(0.02);
    if (!startRect || !coinIconTransform) co_return;
    auto* coin = Helper::SpawnUI<PoolingObject>(coinPrfs, &startRect->Object());
    SceneObject& object = coin->Object();
    object.SetLocalScale(1);
    auto* rect = object.Get<ui::RectTransform>();
    rect->SetAnchoredPosition(Random::InDisc() * 30.0F);
    object.SetParent(&coinIconTransform->Object());
    rect->Sync();
    const Vec2 from = rect->AnchoredPosition();
    Tweens::Between(*rect, from, Random::InDisc() * 20.0F, 0.5F,
                    [rect](Vec2 position) { rect->SetAnchoredPosition(position); })
        .Eased(Ease::OutCubic)
        .OnComplete([coin] { coin->Despawn(); });
  }
}

void UIManager::TestFxCoin() {
  if (safeArea) PlayFxCoin(*safeArea);
}

void UIManager::ShowTextNotEnoughCoin() {
  // The same toast carries the game's other short texts.
  if (textNotEnoughtCoin->text) textNotEnoughtCoin->text->SetTerm("lb_not_enough_coin");
  textNotEnoughtCoin->Show(kToastSeconds);
}
void UIManager::ShowTextNoAds() { textNoAds->Show(kToastSeconds); }
void UIManager::ShowTextNoInternet() { textNoInternet->Show(kToastSeconds); }

void UIManager::ShowTextAds(int id) {
  if (id == 1) ShowTextNoAds();
  if (id == 0) ShowTextNoInternet();
}

void UIManager::PendingUI(UIBase& ui) { pendingUI = Handle<UIBase>(&ui); }

void UIManager::SpawnExp() {
  if (!Hooks().spawnExp) return;
  for (int i = 0; i < kDeveloperOrbs; ++i) Hooks().spawnExp(Helper::GetRandomSpawnPos(), 1);
}

void UIManager::OnFrame() {
  GameplayManager& run = *GameplayManager::Instance;
  if (pendingUI && run.State() == GameState::Gameplay && Time::Scale() == 1 && currentGameUI.empty()) {
    Handle<UIBase> kept = std::exchange(pendingUI, {});
    TimerSystem::Instance->WaitOneFrame([kept] { ShowScreen(kept); });
  }
  CheckBackKey();
}

void UIManager::CheckBackKey() {
  // Read while held, not only on the press: held past an opening, it closes what opened.
  if (!Input::Current().IsBackHeld()) return;
  const GameplayManager& run = *GameplayManager::Instance;
  if (run.State() == GameState::Gameplay && currentGameUI.empty() && run.CurrentGameplayType() != GameType::Tutorial) {
    ShowScreen(uIPauseInGame);
  }
  if (currentGameUI.empty()) return;
  UIBase* top = currentGameUI.back();
  if (top != nullptr && top->IsActiveBackButton && top->CanBack()) {
    DebugCustom::Log("back key closes", top->Object().name);
    top->OnBackKey();
  }
}

void UIManager::HoldTime(const UIBase& screen) {
  auto& held = EngineLocal<TimeHolders>().screens;
  std::erase_if(held, [](const Handle<const UIBase>& one) { return !one; });
  if (std::ranges::find(held, &screen, &Handle<const UIBase>::Get) == held.end()) held.emplace_back(&screen);
  TimerSystem::StopTimeScale();
  GameplayManager::Instance->SetState(GameState::Pause);
}

void UIManager::ReleaseTime(const UIBase& screen) {
  auto& held = EngineLocal<TimeHolders>().screens;
  std::erase_if(held, [&screen](const Handle<const UIBase>& one) { return !one || one.Get() == &screen; });
  if (held.empty()) TimerSystem::ReturnTimeScale();
}

void UIManager::AddGameUI(UIBase& screen) {
  if (std::ranges::find(currentGameUI, &screen, &Handle<UIBase>::Get) == currentGameUI.end()) {
    currentGameUI.emplace_back(&screen);
  }
}

void UIManager::RemoveGameUI(const UIBase& screen) {
  std::erase_if(currentGameUI, [&screen](const Handle<UIBase>& one) { return !one || one.Get() == &screen; });
}

}  // namespace orvell
