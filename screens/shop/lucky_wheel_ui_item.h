#pragma once

#include "engine/scene/component.h"

namespace orvell {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// A segment of the lucky wheel and the coins that it gives.
class LuckyWheelUIItem : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Pays the segment's coins, which fly from it to the counter.
  void ReceiveReward();
  void UpdateText(int coin);

  Handle<ui::Text> textCoin;
  /// The segment's slice of the wheel.
  Handle<ui::Image> wedge;
  int rewardValue = 0;
  /// Degrees that the wheel turns to bring this segment under the pointer.
  float wheelAngle = 0;
};

}  // namespace orvell
