#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/ordered_map.h"
#include "screens/framework/ui_base.h"

namespace orvell {

class AudioClip;
class LuckyWheelUIItem;
struct Sprite;
namespace ui {
class Text;
}

/// A segment's coins and its weight.
struct WheelReward {
  void Describe(Fields& fields);

  /// Coins per unlocked zone.
  int value = 0;
  float rate = 1;
};

/// The lucky wheel: weighted coin segments, one free spin an hour and a spin for every advert watched. A spin makes
/// its whole turns and stops with the segment that it pays under the pointer at the top.
class PopupLuckyWheel : public UIBase {
 public:
  void Describe(Fields& fields) override;
  /// Lays out the segments.
  void OnCreate() override;
  void InitUI() override;
  void Hide() override;

  /// The free button or the advert button, with the time to the next free spin.
  void OnTimer();
  void OnFree();
  void OnAds();
  /// Draws the segment, turns the wheel onto it and pays it.
  void RollWheel(bool free);
  /// One segment for each reward, around the wheel from the top left.
  void Generate();
  /// The angle that a spin from `from` degrees ends at: `turns` whole turns, then on to the next angle that points
  /// as `target` does.
  static float SpinEnd(float from, float target, float turns);

  Handle<ui::Text> txtCooldown;
  /// Seconds of scaled time.
  float timeRoll = 4;
  float circleRoll = 5;
  Curve curveRoll;
  const AudioClip* soundRoll = nullptr;
  std::vector<WheelReward> reward;
  Handle<ui::Button> btnAds;
  Handle<ui::Button> btnFree;
  Handle<SceneObject> wheel;
  Template<LuckyWheelUIItem> itemPrefabs;
  /// The segments' wedges, in turn around the wheel.
  std::vector<const Sprite*> segmentArt;
  /// Degrees between segments, the first one's offset, and their distance from the centre in canvas units.
  float angleStep = 45;
  float startAngle = 22.5F;
  float startDistance = 105;
  std::vector<Handle<LuckyWheelUIItem>> items;
  /// Weight by segment index.
  OrderedMap<int, float> dicRate;
  bool rolling = false;

 private:
  /// An advert spin earned: at once, after the running spin, or, with the popup closed, paid without a turn.
  void EarnSpin();
  int DrawSegment();

  /// Advert spins earned during a spin, which follow it.
  int pendingSpins = 0;
};

}  // namespace orvell
