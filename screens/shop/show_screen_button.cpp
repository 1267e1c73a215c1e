/*
 * Shows the assigned screen when the button is clicked, listening only while the component is
 * enabled; with no screen set, a click does nothing.
 */
#include "screens/shop/show_screen_button.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "screens/framework/ui_base.h"

namespace orvell {
namespace {

const Registered<ShowScreenButton> kShowScreenButton;

}  // namespace

void ShowScreenButton::Describe(Fields& fields) {
  fields("button", button);
  fields("screen", screen);
}

void ShowScreenButton::OnEnable() {
  button->onClick.Add(*this, [this] {
    if (screen) screen->Show();
  });
}

void ShowScreenButton::OnDisable() {
  if (button) button->onClick.Remove(*this);
}

}  // namespace orvell
