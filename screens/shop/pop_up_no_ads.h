#pragma once

#include <vector>

#include "screens/framework/ui_base.h"

namespace orvell {

namespace ui {
class Text;
}

/// The ad-free offer: three adverts watched, one lit icon each, earn 30 minutes without adverts.
class PopUpNoAds : public UIBase {
 public:
  /// Adverts watched that open the window.
  static constexpr int kAdverts = 3;

  void Describe(Fields& fields) override;
  void InitUI() override;
  void Hide() override;

  /// The lit icons; the third advert opens the window and closes the popup.
  void OnUpdateUI();
  void OnWatchAds();

  std::vector<Handle<SceneObject>> iconOn;
  Handle<ui::Button> btnWatch;
  /// The time left of a running window, or what the adverts earn.
  Handle<ui::Text> txtStatus;

 private:
  void ShowStatus();
};

}  // namespace orvell
