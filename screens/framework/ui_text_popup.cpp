/*
 * Fades a text and the band behind it in together, then out again. The end of the text's fade-in
 * starts Fade, which takes the `seconds` given to Show and switches both objects off.
 */
#include "screens/framework/ui_text_popup.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace orvell {
namespace {

const Registered<UITextPopup> kUITextPopup;

constexpr float kFadeInSeconds = 0.1F;
constexpr float kBandAlpha = 0.5F;

}  // namespace

void UITextPopup::Describe(Fields& fields) {
  fields("text", text);
  fields("bg", bg);
}

void UITextPopup::Show(float seconds) {
  text->Object().SetActive(true);
  bg->Object().SetActive(true);
  // A fade-out left over from an earlier message would otherwise go on to switch both objects off
  // under the new one.
  Tweens::Kill(*text);
  Tweens::Kill(*bg);
  Tweens::Fade(*bg, kBandAlpha, kFadeInSeconds);
  Tweens::Fade(*text, 1, kFadeInSeconds).OnComplete([this, seconds] { Fade(seconds); });
}

void UITextPopup::Fade(float seconds) {
  Tweens::Kill(*text);
  Tweens::Kill(*bg);
  Tweens::Fade(*text, 0, seconds);
  Tweens::Fade(*bg, 0, seconds).OnComplete([this] {
    text->Object().SetActive(false);
    bg->Object().SetActive(false);
  });
}

}  // namespace orvell
