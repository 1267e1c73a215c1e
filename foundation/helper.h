#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/core/enum_names.h"
#include "engine/core/geometry.h"
#include "engine/core/ordered_map.h"
#include "engine/render/sprite_library.h"
#include "engine/time/random.h"
#include "foundation/debug_custom.h"
#include "foundation/records/enumerations.h"

namespace orvell {

/// Where `Helper` reads what the player's attributes own. They fill it when they exist; until then the luck is 0.
struct HelperSources {
  /// The vehicle's luck, in percent.
  float (*luck)() = nullptr;
};

/// The game's shared operations that keep no state: angles, clock and percent texts, translation, parsing of
/// numbers, names and upgrade texts, weighted and luck-based random choices, and templates by name.
class Helper {
 public:
  /// Picks one item with a chance of its weight over the sum of the weights. It lives for one draw.
  template <class T>
  class WeightedRandomBag {
   public:
    struct Entry {
      float accumulatedWeight = 0;  ///< This entry's own weight.
      T item{};
    };

    void AddEntry(T item, float weight) {
      accumulatedWeight += weight;
      entries.push_back({weight, std::move(item)});
    }

    T GetRandom() const { return Pick(Random::Value()); }

    /// The item at `unit` (0 to 1) of the total weight, walking the entries in the order they were added. A draw of
    /// the whole total, or past it by rounding, is the last entry that has a weight; with no weight at all it is the
    /// type's default.
    T Pick(float unit) const {
      float rest = unit * accumulatedWeight;
      const Entry* lastWeighted = nullptr;
      for (const Entry& entry : entries) {
        if (rest < entry.accumulatedWeight) return entry.item;
        rest -= entry.accumulatedWeight;
        if (entry.accumulatedWeight > 0) lastWeighted = &entry;
      }
      return lastWeighted != nullptr ? lastWeighted->item : T{};
    }

    std::vector<Entry> entries;
    float accumulatedWeight = 0;
  };

  // Angles, in degrees.

  /// The bearing in the x-z plane, cut to two decimals: 90 along +x, 0 along +z.
  static float getAngle(glm::vec3 direction);
  static float getAngle(float x, float y);
  /// Counter-clockwise from +x, from 0 to 360.
  static float Get2DAngle(Vec2 direction);
  static float Get360Angle(float angle);
  /// From -180 to 180.
  static float Get180Anlge(float angle);
  /// Cut, not rounded, to two decimals.
  static float GetFloat2(float value);
  static float Cos(float angle);
  static float Sin(float angle);
  static Vec2 GetDirectionFromAngle(float angle);
  static Vec2 GetPositionFromAngle(Vec2 start, float angle, float distance);
  static Vec2 ClampToScreenSpawnPos(Vec2 position) { return position; }

  // Texts.

  /// "mm:ss" below an hour, else "hh:mm:ss" with the hours of the day; empty for a negative time.
  static std::string ConvertTimer(double seconds);
  /// current / total in percent, at least `minimum`, with up to five decimals and a percent sign.
  static std::string GetPercent(float minimum, float current, float total);
  /// The key itself when it has no text.
  static std::string GetTranslation(std::string_view key);
  /// Minutes and seconds of the span through the text "lb_time_to_string".
  static std::string TimeToString(double seconds);
  static void ShowText(std::string_view /*text*/) {}

  /// A decimal with "." or "," as its separator, a sign and an exponent allowed, blanks around it ignored. Empty when
  /// it is no finite number.
  static std::optional<float> TryParseFloat(std::string_view text);
  /// 0 for what is no number; the content refuses such texts.
  static float ParseFloat(std::string_view text) { return TryParseFloat(text).value_or(0); }

  /// The key and value texts of an upgrade text such as {Increase_Damage:10}{Reduce_Cooldown:0,5}, in its order.
  static OrderedMap<std::string, std::string> GetSubStats(std::string_view text);
  /// What is wrong with an upgrade text, or nothing: each pair is {key:value}, the key an `ELevelUpEffect` name
  /// given once, the value a decimal number.
  static std::string FindUpgradeTextFault(std::string_view text);

  // Random choices.

  template <class Key, class Weight>
  static Key From(const OrderedMap<Key, Weight>& weights) {
    WeightedRandomBag<Key> bag;
    for (const auto& [key, weight] : weights) bag.AddEntry(key, static_cast<float>(weight));
    return bag.GetRandom();
  }

  template <class Key, class Weight>
  static Key GetRandomByPercent(const OrderedMap<Key, Weight>& weights) {
    return From(weights);
  }

  /// `count` different keys, each drawn by weight and taken out of `weights`. When the weights left are all zero the
  /// first key left is taken, so that every key returned is one of the map's.
  template <class Key, class Weight>
  static std::vector<Key> GetRandomListByPercent(OrderedMap<Key, Weight>& weights, int count) {
    if (std::cmp_less(weights.size(), count)) {
      DebugCustom::LogError("Input Wrong ");
      return {};
    }
    std::vector<Key> keys;
    if (std::cmp_equal(weights.size(), count)) {
      for (const auto& entry : weights) keys.push_back(entry.first);
      return keys;
    }
    for (int i = 0; i < count; ++i) {
      bool anyWeight = false;
      for (const auto& entry : weights) anyWeight = anyWeight || entry.second > 0;
      Key key = anyWeight ? From(weights) : weights.begin()->first;
      weights.erase(key);
      keys.push_back(std::move(key));
    }
    return keys;
  }

  static bool Random_Conditional(float weightOfFalse, float weightOfTrue);
  /// The vehicle's luck, a percent, beats a whole number from 0 to 99.
  static bool IsLuckApply();

  template <class E>
  static E GetRandomEnum() {
    return static_cast<E>(Random::Range(0, kEnumCount<E>));
  }

  /// The value of that exact name; on failure false, and `value` is the enumeration's value 0.
  template <class E>
  static bool TryToEnum(std::string_view text, E& value) {
    std::optional<E> parsed;
    if constexpr (std::is_same_v<E, EskillFlags>) {
      parsed = ParseSkillFlag(text);
    } else {
      parsed = ParseEnum<E>(text);
    }
    value = parsed.value_or(E{});
    return parsed.has_value();
  }

  /// The content's template of that name, empty when there is none or none with a `T`; or for a `Sprite` the sprite of
  /// that name, null when there is none.
  template <class T>
  static auto LoadFromPath(std::string_view path) {
    if constexpr (std::is_same_v<T, Sprite>) {
      return Application::GetContent().Library<SpriteLibrary>().Find(path);
    } else if constexpr (std::is_same_v<T, SceneObject>) {
      return Template<SceneObject>(Application::GetContent().FindTemplate(path));
    } else {
      return Application::GetContent().FindTemplate<T>(path);
    }
  }

  static HelperSources& Sources();
};

}  // namespace orvell
