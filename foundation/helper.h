#pragma once

#include <glm/vec3.hpp>
#include <span>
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
#include "engine/core/scratch.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/sprite_library.h"
#include "engine/time/random.h"
#include "foundation/debug_custom.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/pooling/pooling_object.h"
#include "foundation/records/enumerations.h"

namespace orvell {

class AudioClip;
class AudioSourcePoolingObj;
class Damageable;
struct Sprite;

/// The game's shared operations that keep no state: spawning through the pool, area hits and the search for a
/// target, places on and off the screen, angles, clock and percent texts, translation, parsing of numbers, names and
/// upgrade texts, weighted and luck-based random choices, and templates by name.
class Helper {
 public:
  // Spawning through the pool. The pool has run `OnSpawn` before the object is placed; rotations are degrees in the
  // world, and without a parent the object goes to the top of the scene.

  static PoolingObject& Spawn(Template<PoolingObject> prototype, Vec2 position, float rotation = 0,
                              SceneObject* parent = nullptr);
  /// Null when the object is no `T`.
  template <class T>
  static T* Spawn(Template<PoolingObject> prototype, Vec2 position, float rotation = 0, SceneObject* parent = nullptr) {
    return dynamic_cast<T*>(&Spawn(prototype, position, rotation, parent));
  }
  template <class T>
  static T* SpawnBullet(Template<PoolingObject> prototype, Vec2 position, float rotation = 0,
                        SceneObject* parent = nullptr) {
    return Spawn<T>(prototype, position, rotation, parent);
  }
  /// Upright, its scale as it was.
  template <class T = PoolingObject>
  static T* SpawnEffect(Template<PoolingObject> prototype, Vec2 position, SceneObject* parent) {
    return Spawn<T>(prototype, position, 0, parent);
  }
  /// Upright, at `scale` of its own size.
  template <class T = PoolingObject>
  static T* SpawnEffect(Template<PoolingObject> prototype, Vec2 position, SceneObject* parent, float scale) {
    PoolingObject& effect = Spawn(prototype, position, 0, parent);
    effect.Object().SetLocalScale(scale);
    return dynamic_cast<T*>(&effect);
  }
  /// The effect catalogue's effect of that key, upright; null when the catalogue has none.
  static PoolingObject* PlayFx(std::string_view key, Vec2 position, SceneObject* parent = nullptr);
  /// At the main camera, and moving with it.
  static AudioSourcePoolingObj* SpawnAudioSource(Template<AudioSourcePoolingObj> prototype);
  /// Only moved under `parent`, keeping its place.
  template <class T>
  static T* SpawnUI(Template<PoolingObject> prototype, SceneObject* parent) {
    PoolingObject& object = ObjectPooler::Instance->Spawn(prototype);
    object.Object().SetParent(parent);
    return dynamic_cast<T*>(&object);
  }
  /// A breakable chest just outside the view.
  static void SpawnChestIngame();
  /// Nothing for null.
  static void Despawn(PoolingObject* object);
  /// Destroyed outright when it is not pooled.
  static void Despawn(SceneObject* object);

  // Area hits and the search for a target. A hit meets the colliders on `mask`, in the order found: each enemy takes
  // the damage, at `force` of knock-back from `target` (null: from the vehicle), with `hitEffect` at its feet when
  // there is one, and each breakable chest breaks. `sound` plays once, also when nothing is hit. The enemies hit come
  // back in a list lent for the caller's use, so that the many hits of a frame ask for no memory.

  static Scratch<Damageable*> CastDamage(Vec2 centre, float radius, LayerMask mask, float damage, float force,
                                         SceneObject* target, Template<PoolingObject> hitEffect, float effectScale,
                                         bool shocked, const AudioClip* sound);
  /// `size` is the whole box, turned by `angle` degrees.
  static Scratch<Damageable*> CastDamage(Vec2 centre, Vec2 size, float angle, LayerMask mask, float damage, float force,
                                         SceneObject* target, Template<PoolingObject> hitEffect, float effectScale,
                                         bool shocked, const AudioClip* sound);
  /// Every enemy shot in the circle stops as if it met an obstacle.
  static void CastEnemyBullet(Vec2 centre, float radius, LayerMask mask);
  /// An enemy within a whole number of units of `position`, looking one unit further each time; null when none is
  /// within `MaxRangeCheck`.
  static Damageable* GetInRangeTarget(Vec2 position, float MaxRangeCheck, LayerMask mask);

  // Places on and off the screen, by the view's edges.

  /// Just outside the view, half the respawn offset beyond one edge, on the vehicle's side.
  static Vec2 GetRandomSpawnPos();
  static Vec2 GetRandomPosInScreen();
  /// On the screen where the player sees a thing whole: clear of the heads-up display at the top, the banner at the
  /// bottom, and of the edges by `margin` world units.
  static Vec2 GetRandomPosInSight(float margin);
  /// Brings an object that strayed more than the respawn offset off the screen to the vehicle's far side; true when
  /// it did.
  static bool CheckSpawn(SceneObject& object);
  /// Within a unit of the view.
  static bool IsInScreen(Vec2 position);
  /// One of the pool's electric-shock sprites; null when it has none.
  static const Sprite* GetElectricShockSprite();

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
    T Pick(float unit) const { return Pick(entries, accumulatedWeight, unit); }

    /// The same walk over entries kept elsewhere, for draws that must not ask for memory.
    static T Pick(std::span<const Entry> entries, float accumulatedWeight, float unit) {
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
  /// A short text for the player, as a toast.
  static void ShowText(std::string_view text);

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
};

}  // namespace orvell
