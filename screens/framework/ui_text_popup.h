#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {
namespace ui {
class Image;
class Text;
}  // namespace ui

/// A short message that fades in over a dimmed band and fades away.
class UITextPopup : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Stays `seconds` of run time once faded in; a new one during a running one starts it over.
  void Show(float seconds);
  void Fade(float seconds);

  Handle<ui::Text> text;
  Handle<ui::Image> bg;
};

}  // namespace orvell
