/*
 * Runs a wheel whose result is drawn before it turns. Generate places one item for each reward and
 * stores the wheel rotation that brings it to the pointer; InitUI then scales the shown coins and
 * loads the weights. A spin with the popup open goes through RollWheel, which draws a segment,
 * turns to its stored angle and pays when the tween completes. A segment has the same index in
 * reward, items and dicRate, which ties the draw, the stop and the payment together.
 */
#include "screens/shop/popup_lucky_wheel.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/debug_custom.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/sound_manager.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/shop/earned_reward.h"
#include "screens/shop/lucky_wheel_ui_item.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<PopupLuckyWheel> kPopupLuckyWheel;

/// The placement angles are measured from the x axis; the pointer stands at the top.
constexpr float kPointerAngle = 90;

}  // namespace

void WheelReward::Describe(Fields& fields) {
  fields("value", value).Positive();
  fields("rate", rate).Positive();
}

void PopupLuckyWheel::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("txtCooldown", txtCooldown);
  fields("timeRoll", timeRoll).Positive();
  // SpinEnd adds these turns to an angle that already ends on the target, so a fraction of a turn
  // would stop the wheel beside the drawn segment.
  fields("circleRoll", circleRoll).Positive().That(circleRoll == std::floor(circleRoll), "must be whole turns");
  fields("curveRoll", curveRoll);
  fields("soundRoll", soundRoll);
  fields("reward", reward).NotEmpty();
  fields("btnAds", btnAds);
  fields("btnFree", btnFree);
  fields("wheel", wheel);
  fields("itemPrefabs", itemPrefabs);
  fields("segmentArt", segmentArt).NotEmpty();
  fields("angleStep", angleStep).Positive();
  fields("startAngle", startAngle);
  fields("startDistance", startDistance).NotNegative();
}

void PopupLuckyWheel::OnCreate() { Generate(); }

void PopupLuckyWheel::Generate() {
  for (const Handle<LuckyWheelUIItem>& old : items) {
    if (old) Destroy(old->Object());
  }
  items.clear();
  for (std::size_t i = 0; i < reward.size(); ++i) {
    LuckyWheelUIItem& item = Instantiate(itemPrefabs, wheel);
    // Placement runs backwards while wheelAngle runs forwards, so their sum stays 2 * startAngle +
    // 45, which is kPointerAngle for a startAngle of 22.5. With a step of 45, segment 1 is placed
    // at 22.5 and has a wheelAngle of 67.5: together 90.
    const float placed = startAngle + 45 - angleStep * static_cast<float>(i);
    item.Object().Get<ui::RectTransform>()->SetAnchoredPosition(
        Helper::GetPositionFromAngle(Vec2(0), placed, startDistance));
    item.Object().SetLocalRotation(placed - kPointerAngle);
    item.wheelAngle = startAngle + angleStep * static_cast<float>(i);
    // The art repeats when there are more segments than sprites: with 2 sprites, segment 5 takes
    // sprite 1.
    item.wedge->sprite = segmentArt[i % segmentArt.size()];
    item.UpdateText(reward[i].value);
    items.emplace_back(&item);
  }
}

void PopupLuckyWheel::InitUI() {
  dicRate = {};
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Replaces the bare value that Generate wrote: 50 coins with maxMapUnlock at 3 show as 150.
    items[i]->UpdateText(reward[i].value * Player::Instance->playerData.maxMapUnlock);
    dicRate[static_cast<int>(i)] = reward[i].rate;
  }
  Events::Listen(Constant::TIMER_TICK_EVENT, *this, [this] { OnTimer(); });
  Wire(btnFree, [this] { OnFree(); });
  Wire(btnAds, [this] { OnAds(); });
  OnTimer();
}

void PopupLuckyWheel::OnTimer() {
  const DataPlayer& profile = Player::Instance->playerData;
  const bool free = profile.IsFreeLuckyWheel();
  btnFree->Object().SetActive(free);
  btnAds->Object().SetActive(!free);
  txtCooldown->SetText(free ? std::string()
                            : fmt::format(fmt::runtime(Helper::GetTranslation("fmt_next_free")),
                                          Helper::ConvertTimer(static_cast<double>(
                                              DataPlayer::SecondsUntil(profile.nextFreeLuckyWheel)))));
}

void PopupLuckyWheel::OnFree() {
  if (!rolling) RollWheel(true);
}

void PopupLuckyWheel::OnAds() {
  if (rolling) return;
  const Handle<PopupLuckyWheel> self(this);
  EarnedReward::Watch(std::string(Analytics::rewarded_video_luckyWheel), [self] {
    // The popup may be gone when the advert ends, so the spin depends on the handle; the run is
    // told either way.
    if (self) self->EarnSpin();
    if (GameplayManager* run = GameplayManager::Instance) run->OnAdsInterShow();
  });
}

void PopupLuckyWheel::EarnSpin() {
  if (rolling) {
    ++pendingSpins;
  } else if (IsOpen()) {
    RollWheel(false);
  } else {
    // Closed before the reward came: the spin is paid all the same.
    const int segment = DrawSegment();
    Player::Instance->AddCoin(reward[segment].value * Player::Instance->playerData.maxMapUnlock);
  }
}

int PopupLuckyWheel::DrawSegment() {
  // InitUI normally fills the weights; a draw that finds none loads them here first.
  if (dicRate.empty()) {
    for (std::size_t i = 0; i < reward.size(); ++i) dicRate[static_cast<int>(i)] = reward[i].rate;
  }
  const int segment = Helper::GetRandomByPercent(dicRate);
  DebugCustom::Log("lucky wheel pays", reward[segment].value);
  return segment;
}

float PopupLuckyWheel::SpinEnd(float from, float target, float turns) {
  // The inner fmod keeps the sign of the difference, so adding 360 and reducing again gives 0 up
  // to 360. From 67.5 to 22.5 with 5 turns: -45 becomes 315, and the end is 67.5 + 1800 + 315 =
  // 2182.5, which points as 22.5 does.
  const float rest = std::fmod(std::fmod(target - from, 360.0F) + 360.0F, 360.0F);
  return from + turns * 360 + rest;
}

void PopupLuckyWheel::RollWheel(bool free) {
  rolling = true;
  blockPanel->SetActive(true);
  IsActiveBackButton = false;
  const int segment = DrawSegment();
  SoundManager::Instance->PlaySoundFx(soundRoll, false);
  SceneObject& turning = *wheel;
  // Reduced to less than one turn, so that the angle does not grow from spin to spin and lose
  // float precision.
  const float from = std::fmod(turning.LocalRotation(), 360.0F);
  const float to = SpinEnd(from, items[segment]->wheelAngle, circleRoll);
  turning.SetLocalRotation(from);
  const Handle<PopupLuckyWheel> self(this);
  Tweens::Between(turning, from, to, timeRoll, [&turning](float angle) { turning.SetLocalRotation(angle); })
      .Eased(curveRoll)
      .OnComplete([self, segment, free] {
        if (!self) return;
        self->items[segment]->ReceiveReward();
        self->IsActiveBackButton = true;
        self->blockPanel->SetActive(false);
        // Comes before OnTimer, which reads the profile to choose between the free and the advert
        // button. Advert spins leave the free spin's time alone.
        if (free) Player::Instance->playerData.SetNextFreeWheel();
        self->rolling = false;
        self->OnTimer();
        // Queued spins run one after another: with 2 waiting, this completion starts one and
        // leaves 1 for the next. rolling is already false here, and RollWheel sets it again.
        if (self->pendingSpins > 0) {
          --self->pendingSpins;
          self->RollWheel(false);
        }
      });
}

void PopupLuckyWheel::Hide() {
  Events::StopListening(Constant::TIMER_TICK_EVENT, *this);
  UIBase::Hide();
}

}  // namespace orvell
