/*
 * Keeps the table that finds an effect's template by its pool key: `GenDic` builds it from the
 * list, `Check` tests that keys and templates agree, and `Find` reads it.
 */
#include "gameplay/effects/data_effect.h"

#include "engine/content/fields.h"
#include "foundation/debug_custom.h"
#include "gameplay/effects/animation_effect.h"

namespace orvell {

void DataEffect::Describe(Fields& fields) {
  fields("listEffect", listEffect);
  fields("dictEffect", dictEffect);
}

void DataEffect::Check(Checks& checks) const {
  for (const auto& [key, effect] : dictEffect) {
    checks.That(key == effect->poolingKey,
                "'" + key + "' names an effect whose pool key is '" + effect->poolingKey + "'");
  }
}

bool DataEffect::GenDic() {
  dictEffect = {};
  bool unique = true;
  for (const Template<AnimationEffect>& effect : listEffect) {
    // Skips the repeat but goes on, so that each clash is logged: keys a, b, a leave a and b, and
    // return false.
    if (dictEffect.contains(effect->poolingKey)) {
      DebugCustom::LogError("Two effects share the key ", effect->poolingKey);
      unique = false;
      continue;
    }
    dictEffect[effect->poolingKey] = effect;
  }
  return unique;
}

Template<AnimationEffect> DataEffect::Find(std::string_view key) const {
  const Template<AnimationEffect>* found = dictEffect.Find(key);
  return found != nullptr ? *found : Template<AnimationEffect>();
}

}  // namespace orvell
