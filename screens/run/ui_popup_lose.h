#pragma once

#include "screens/run/ui_popup_result.h"

namespace orvell {

/// The end of a lost or abandoned run: its time against the record, and a larger coin multiple the shorter it was.
class UIPopupLose : public UIPopupResult {
 public:
  void Describe(Fields& fields) override;
  void InitUI() override;
  /// The advert's coin multiple for a run of that many seconds.
  static int MultipleFor(int seconds);

  Handle<SceneObject> newRecord;
  Handle<ui::Text> textRecord;
  Handle<ui::Text> texthighest;

 protected:
  bool IsWin() const override { return false; }
};

}  // namespace orvell
