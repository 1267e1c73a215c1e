#pragma once

#include "screens/framework/ui_base.h"

namespace orvell {

namespace ui {
class Text;
}

/// The revive popup: a free revive while one is left, else one for an advert, against a countdown that ends the
/// run. The countdown stands still while the advert plays.
class UIDie : public UIBase {
 public:
  void Describe(Fields& fields) override;
  void InitUI() override;

  /// The free revive.
  void OnClicked();
  void OnClickAds();
  /// Gives up.
  void OnCloseClicked();

  Handle<ui::Button> buttonFreeRive;
  Handle<ui::Button> buttonRivaAds;
  Handle<ui::Button> buttonGiveUp;
  Handle<ui::Text> textCountDown;
  /// The count it starts from; each step is 1.1 real seconds.
  int CountDown = 9;
  int countDown = 0;

 private:
  static constexpr double kStepSeconds = 1.1;

  Routine IECountDown();
  void Revive();
};

}  // namespace orvell
