#pragma once

#include "screens/framework/ui_base.h"

namespace orvell {

namespace ui {
class Text;
}

/// The way into an endless run: a key spent, or an advert watched when there is none; with the endless records.
class UIPopupEndless : public UIBase {
 public:
  void Describe(Fields& fields) override;
  void InitUI() override;

  void OnKeyClick();
  void OnAdsClick();
  /// Developer tool: one more key.
  void HackKey();

  Handle<ui::Button> buttonAds;
  Handle<ui::Button> buttonKeys;
  Handle<ui::Button> buttonHackKey;
  Handle<ui::Text> textKeyCount;
  /// The longest endless run, as a clock.
  Handle<ui::Text> textTimer;
  /// The most kills in an endless run.
  Handle<ui::Text> textKill;
};

}  // namespace orvell
