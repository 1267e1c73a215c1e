/*
 * Shows the player's hit points as a bar scaled along x. `Init` subscribes to the player's
 * `OnHpChange`, and `Despawn` unsubscribes and hides the bar.
 */
#include "gameplay/player/hp_bar_player.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/player.h"

namespace orvell {
namespace {

const Registered<HpBarPlayer> kHpBarPlayer;

/// Below this share of the hit points the bar shows its warning colour.
constexpr float kLowShare = 0.3F;

}  // namespace

void HpBarPlayer::Describe(Fields& fields) {
  fields("bar", bar);
  fields("fullHpSprite", fullHpSprite);
  fields("lowHpSprite", lowHpSprite);
}

void HpBarPlayer::Init() {
  // Starts out full without reading the hit points; the first change brings the real share.
  bar->Object().SetLocalScale(Vec2(1));
  bar->sprite = fullHpSprite;
  Player::Instance->OnHpChange.Add(*this, [this] { OnHpChange(); });
  Object().SetActive(true);
}

void HpBarPlayer::OnHpChange() {
  const Player& player = *Player::Instance;
  // With 45 of 100 the bar is 0.45 wide in the full sprite; with 29 of 100 it is 0.29 wide in the
  // low one.
  const float share = player.CurrentHp() / player.MaxHp();
  bar->sprite = share < kLowShare ? lowHpSprite : fullHpSprite;
  bar->Object().SetLocalScale({share, 1});
}

void HpBarPlayer::Despawn() {
  if (Player* player = Player::Instance) player->OnHpChange.Remove(*this);
  Object().SetActive(false);
}

}  // namespace orvell
