#pragma once

#include "screens/run/ui_popup_result.h"

namespace orvell {

/// The end of a won run: the zone's time is kept, and the coins count up.
class UIPopupWin : public UIPopupResult {
 public:
  void InitUI() override;

 protected:
  bool IsWin() const override { return true; }
};

}  // namespace orvell
