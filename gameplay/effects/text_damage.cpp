/*
 * Shows a damage or heal number that drifts and grows for one `fadeTime`, then dims for another
 * and returns to the pool. `InitText` starts the tweens together, and the end of its alpha tween
 * calls `FadeOut`, whose own end calls `Despawn`.
 */
#include "gameplay/effects/text_damage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/time/random.h"
#include "engine/ui/world_text.h"
#include "foundation/pooling/object_pooler.h"

namespace orvell {
namespace {

const Registered<TextDamage> kTextDamage;

/// Where the number ends its dimming.
constexpr float kFadedAlpha = 0.6F;

/// Cut toward zero; what is no number shows as 0.
std::int64_t Whole(float value) {
  // The largest 32-bit integer rounds up to 2147483648 as a float, one past the range, so the
  // result is returned in 64 bits.
  constexpr auto kMax = static_cast<float>(std::numeric_limits<std::int32_t>::max());
  // Comes before the clamp, which would let a NaN through to a cast that is undefined for it.
  if (!std::isfinite(value)) return 0;
  return static_cast<std::int64_t>(std::trunc(std::clamp(value, -kMax, kMax)));
}

}  // namespace

void TextDamage::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("textDamage", textDamage);
}

ObjectPooler& TextDamage::pooler() const { return *ObjectPooler::Instance; }

void TextDamage::InitText(float value, bool isCrit, bool isHeal) {
  const ObjectPooler& style = pooler();
  const std::string number = fmt::format("{}", Whole(value));
  // Each style starts from half the normal size: with a normal size of 4 and a critical size of 6,
  // a critical hit grows from 2 to 6.
  textDamage->fontSize = style.normalTextSize * 0.5F;
  if (disposable) disposable->Dispose();
  const Vec2 drift = Position() + Random::InDisc() * style.textRandomOffset;
  Tweens::Move(Object(), drift, style.fadeTime);

  if (isCrit) {
    textDamage->SetText(number);
    textDamage->color = style.critHitColor;
    Tweens::FontSize(*textDamage, style.critTextSize, style.fadeTime);
  } else if (isHeal) {
    textDamage->SetText("+" + number);
    textDamage->color = style.healTextColor;
    Tweens::FontSize(*textDamage, style.healTextSize, style.fadeTime);
  } else {
    textDamage->SetText(number);
    textDamage->color = style.normalHitColor;
    Tweens::FontSize(*textDamage, style.normalTextSize, style.fadeTime);
  }
  // Brings back the alpha that the last use left at 0.6, and also serves as the clock for the
  // first half.
  Tweens::Fade(*textDamage, 1, style.fadeTime).OnComplete([this] { FadeOut(); });
}

void TextDamage::FadeOut() {
  Tweens::Fade(*textDamage, kFadedAlpha, pooler().fadeTime).OnComplete([this] { Despawn(); });
}

void TextDamage::Despawn() {
  // A tween left on the text could reach its end during the next use and put that number away
  // early.
  Tweens::Kill(*textDamage);
  PoolingObject::Despawn();
}

}  // namespace orvell
