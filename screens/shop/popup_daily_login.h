#pragma once

#include <vector>

#include "screens/framework/ui_base.h"

namespace orvell {

class DailyLogginUIItem;
namespace ui {
class Text;
}

/// The seven-day login calendar, of which only today's gift can be claimed, with the time to the next day.
class PopupDailyLogin : public UIBase {
 public:
  void Describe(Fields& fields) override;
  void InitUI() override;
  void Hide() override;

  /// Once a second: the countdown, and the days again, as the day may have changed.
  void OnTick();

  std::vector<Handle<DailyLogginUIItem>> lstItems;
  Handle<ui::Text> txtCooldown;
};

}  // namespace orvell
