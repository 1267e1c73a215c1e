#pragma once

#include <string>

#include "screens/framework/ui_base.h"

namespace orvell {

/// A link to the maker's other games, whose address the remote configuration gives.
class UIPopupMoreGames : public UIBase {
 public:
  void Describe(Fields& fields) override;
  void InitUI() override;

  /// The page that the link opens.
  std::string orvellURL() const;
  /// Whether a page opened in the browser: only web addresses are opened.
  bool OnClickedOrvell();

  Handle<ui::Button> buttonOrvell;
  /// The store page, while the remote configuration gives none.
  std::string defaultStoreUrl;
};

}  // namespace orvell
