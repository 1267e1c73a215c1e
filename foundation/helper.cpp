/*
 * Carries out the game's shared operations on top of the object pool, the physics queries, the
 * view and the run's singletons. Spawning takes an object from the pool first and places it
 * afterwards. Area hits gather colliders into a list, then strike them through handles that turn
 * empty, because one strike can remove others in the list. Angles follow two conventions, a
 * clockwise bearing and a counter-clockwise angle from +x, the second computed from the first.
 * Upgrade texts have a tolerant reader and a separate strict checker. Some singletons are tested
 * before use, but the pool must exist before a spawn and the view before a placement.
 */
#include "foundation/helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "foundation/blockable.h"
#include "foundation/breakable.h"
#include "foundation/damageable.h"
#include "foundation/player.h"
#include "foundation/pooling/audio_source_pooling_obj.h"
#include "foundation/resolution_manager.h"
#include "foundation/sound_manager.h"
#include "gameplay/effects/animation_effect.h"
#include "gameplay/effects/data_effect.h"
#include "gameplay/run/data_manager.h"
#include "gameplay/run/enemy_spawner.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_text_popup.h"

namespace orvell {
namespace {

/// The game's own factor from degrees to radians.
constexpr float kDegreeToRadian = 0.017453292F;

// Turns the counter-clockwise angle from the first axis into a clockwise bearing from the second.
// The angle lies within -180 to 180, so adding 360 keeps the remainder from going negative: (1, 0)
// gives 90, (0, 1) gives 0 and (-1, 0) gives 90 - 180 + 360 = 270.
float Bearing(float along, float across) {
  const float degrees = std::atan2(across, along) / kDegreeToRadian;
  return Helper::GetFloat2(std::fmod(90 - degrees + 360, 360));
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // A text of blanks alone must leave here, since a substring starting at npos would throw. Past
  // this point a last non-blank is sure to exist.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

Scratch<Damageable*> HitAll(const std::vector<Collider*>& found, float damage, float force, SceneObject* target,
                            Template<PoolingObject> hitEffect, float effectScale, bool shocked,
                            const AudioClip* sound) {
  if (sound != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(sound, false);
  // What a hit destroys or gives back is skipped from then on; what it merely moves is still hit.
  Scratch<Handle<Collider>> held;
  held->assign(found.begin(), found.end());
  Scratch<Damageable*> hit;
  for (const Handle<Collider>& collider : held) {
    if (!collider) continue;
    SceneObject& object = collider->Object();
    if (auto* enemy = object.Get<Damageable>()) {
      hit->push_back(enemy);
      // Read before the damage, which may move the enemy or give it back, so that the effect
      // appears where it was hit.
      const Vec2 feet = object.Position();
      enemy->TakeDamage(damage, force, target, shocked, true);
      if (hitEffect) Helper::SpawnEffect(hitEffect, feet, nullptr, effectScale);
    }
    // Tested a second time because the damage above may have removed this very object, and it must
    // not be asked for a chest then.
    if (!collider) continue;
    if (auto* chest = object.Get<Breakable>()) chest->Hit();
  }
  return hit;
}

// Has no null check, so the placement functions that use it need the resolution manager to exist,
// unlike the spawner and the vehicle below, which have fallback values.
const ResolutionManager& View() { return *ResolutionManager::Instance; }

/// World units outside the view at which enemies appear, and beyond which they are brought back; none before the
/// run's spawner exists.
float RespawnOffset() { return EnemySpawner::Instance != nullptr ? EnemySpawner::Instance->ReSpawnOffset : 0; }

/// The origin before the vehicle exists.
Vec2 VehiclePosition() { return Player::Instance != nullptr ? Player::Instance->Position() : Vec2(0); }

}  // namespace

PoolingObject& Helper::Spawn(Template<PoolingObject> prototype, Vec2 position, float rotation, SceneObject* parent) {
  PoolingObject& pooled = ObjectPooler::Instance->Spawn(prototype);
  SceneObject& object = pooled.Object();
  // The parent comes first, so that the world position and rotation set next are the final ones
  // whatever the parent's own placement is.
  object.SetParent(parent);
  object.SetPosition(position);
  object.SetRotation(rotation);
  // The pool woke it where it last was, or where its template stands: a swept collider would take the jump here for
  // a way through whatever lies between, and lose the way that it flies from here in its first step.
  object.ForEachComponent([](Component& component) {
    if (auto* collider = dynamic_cast<Collider*>(&component)) collider->StartWayHere();
  });
  return pooled;
}

// Also null while the data manager or its effect catalogue is missing, so a caller must test the
// result before using it.
PoolingObject* Helper::PlayFx(std::string_view key, Vec2 position, SceneObject* parent) {
  const DataManager* data = DataManager::Instance;
  if (data == nullptr || data->dataEffect == nullptr) return nullptr;
  const Template<AnimationEffect> effect = data->dataEffect->Find(key);
  return effect ? &Spawn(effect, position, 0, parent) : nullptr;
}

AudioSourcePoolingObj* Helper::SpawnAudioSource(Template<AudioSourcePoolingObj> prototype) {
  auto* source = ObjectPooler::Instance->Spawn(prototype);
  SceneObject& object = source->Object();
  Camera* camera = Camera::Main();
  if (camera == nullptr) {
    object.SetParent(nullptr);
    return source;
  }
  // The reverse order of Spawn: parenting keeps an object's place, so the source is put at the
  // camera first and then follows it from there. Without a camera it stays where the pool left it.
  object.SetPosition(camera->Position());
  object.SetParent(&camera->Object());
  return source;
}

void Helper::SpawnChestIngame() {
  // A pool given no chest template spawns none.
  if (const Template<PoolingObject> chest = ObjectPooler::Instance->chestInGamePrefabs) {
    Spawn(chest, GetRandomSpawnPos());
  }
}

void Helper::Despawn(PoolingObject* object) {
  // With no pool left to take it, the object is left as it is.
  if (object != nullptr && ObjectPooler::Instance) ObjectPooler::Instance->Despawn(object);
}

void Helper::Despawn(SceneObject* object) {
  if (object == nullptr) return;
  if (auto* pooled = object->Get<PoolingObject>()) {
    Despawn(pooled);
  } else {
    Destroy(*object);
  }
}

// Differs from the box form below only in the query that gathers the colliders. What a hit does is
// decided in HitAll, so a change there reaches both shapes.
Scratch<Damageable*> Helper::CastDamage(Vec2 centre, float radius, LayerMask mask, float damage, float force,
                                        SceneObject* target, Template<PoolingObject> hitEffect, float effectScale,
                                        bool shocked, const AudioClip* sound) {
  Scratch<Collider*> found;
  Contacts::InCircle(centre, radius, mask, *found);
  return HitAll(found, damage, force, target, hitEffect, effectScale, shocked, sound);
}

Scratch<Damageable*> Helper::CastDamage(Vec2 centre, Vec2 size, float angle, LayerMask mask, float damage, float force,
                                        SceneObject* target, Template<PoolingObject> hitEffect, float effectScale,
                                        bool shocked, const AudioClip* sound) {
  Scratch<Collider*> found;
  Contacts::InBox(centre, size, angle, mask, *found);
  return HitAll(found, damage, force, target, hitEffect, effectScale, shocked, sound);
}

void Helper::CastEnemyBullet(Vec2 centre, float radius, LayerMask mask) {
  Scratch<Collider*> found;
  Contacts::InCircle(centre, radius, mask, *found);
  // A shot that stops may give back others.
  Scratch<Handle<Collider>> held;
  held->assign(found.begin(), found.end());
  for (const Handle<Collider>& collider : held) {
    if (!collider) continue;
    // Colliders on the mask without a Blockable are passed over, so the mask may cover more than
    // shots.
    if (auto* shot = collider->Object().Get<Blockable>()) shot->ImpactObstacle();
  }
}

Damageable* Helper::GetInRangeTarget(Vec2 position, float MaxRangeCheck, LayerMask mask) {
  // The growing circle makes the result near the closest without sorting, to within a unit. Only
  // whole radii are tried: a maximum of 2.5 looks at 1 and 2, and a maximum below 1 finds nothing.
  for (int radius = 1; static_cast<float>(radius) <= MaxRangeCheck; ++radius) {
    if (Collider* collider = Contacts::AnyInCircle(position, static_cast<float>(radius), mask)) {
      // The query hands back one collider, and if that one is no enemy the search goes on with the
      // next radius.
      if (auto* enemy = collider->Object().Get<Damageable>()) return enemy;
    }
  }
  return nullptr;
}

Vec2 Helper::GetRandomSpawnPos() {
  const ResolutionManager& view = View();
  // Half the offset keeps the new point inside the limit of CheckSpawn, which moves objects only
  // beyond the whole offset. An offset of 4 places them 2 units outside the edge.
  const float d = RespawnOffset() * 0.5F;
  Vec2 point{Random::Range(view.screenLeftEdge - d, view.screenRightEdge + d),
             Random::Range(view.screenBottomEdge - d, view.screenTopEdge + d)};
  const Vec2 camera = view.mainCam->Position();
  const Vec2 vehicle = VehiclePosition();
  // The axis by the camera, the side by the vehicle.
  if (std::abs(point.x - camera.x) / view.ScreenWidth() > std::abs(point.y - camera.y) / view.ScreenHigh()) {
    point.x = point.x > vehicle.x ? view.screenRightEdge + d : view.screenLeftEdge - d;
  } else {
    point.y = point.y > vehicle.y ? view.screenTopEdge + d : view.screenBottomEdge - d;
  }
  return point;
}

Vec2 Helper::GetRandomPosInScreen() {
  const ResolutionManager& view = View();
  return {Random::Range(view.screenLeftEdge, view.screenRightEdge),
          Random::Range(view.screenBottomEdge, view.screenTopEdge)};
}

Vec2 Helper::GetRandomPosInSight(float margin) {
  // Canvas units of the 960 of the canvas's height: the heads-up display's at the top, and the banner's below.
  constexpr float kCanvasHeight = 960;
  constexpr float kDisplayUnits = 210;
  constexpr float kBannerUnits = 68;
  const ResolutionManager& view = View();
  // World units for one canvas unit. A view 9.6 units high gives 0.01, so 2.1 units stay free at
  // the top and 0.68 at the bottom, each before the margin.
  const float unit = view.ScreenHigh() / kCanvasHeight;
  const float bottom = view.screenBottomEdge + kBannerUnits * unit + margin;
  // A margin too large for the view would put the top below the bottom; the range then shrinks to
  // the bottom line instead of turning over. The right edge is held in the same way.
  const float top = std::max(bottom, view.screenTopEdge - kDisplayUnits * unit - margin);
  const float left = view.screenLeftEdge + margin;
  const float right = std::max(left, view.screenRightEdge - margin);
  return {Random::Range(left, right), Random::Range(bottom, top)};
}

bool Helper::CheckSpawn(SceneObject& object) {
  const ResolutionManager& view = View();
  const float offset = RespawnOffset();
  const Vec2 at = object.Position();
  if (at.x >= view.screenLeftEdge - offset && at.x <= view.screenRightEdge + offset &&
      at.y >= view.screenBottomEdge - offset && at.y <= view.screenTopEdge + offset) {
    return false;
  }
  // Across a point beside the vehicle, to 0.6 of its distance from that point on the far side.
  const Vec2 across = VehiclePosition() + Normalized(Random::InDisc());
  // The factor 1.6 covers the whole way to the point and 0.6 of it beyond. From x = 11 with the
  // point at x = 1, the object lands at 11 - 10 * 1.6 = -5, which is 6 units past it.
  object.SetPosition(at + (across - at) * 1.6F);
  return true;
}

bool Helper::IsInScreen(Vec2 position) {
  const ResolutionManager& view = View();
  return view.screenLeftEdge - 1 < position.x && position.x < view.screenRightEdge + 1 &&
         view.screenBottomEdge - 1 < position.y && position.y < view.screenTopEdge + 1;
}

const Sprite* Helper::GetElectricShockSprite() {
  const std::vector<const Sprite*>& sprites = ObjectPooler::Instance->ElectricShockSprite;
  return sprites.empty() ? nullptr : Random::Pick(sprites);
}

float Helper::getAngle(glm::vec3 direction) { return Bearing(direction.x, direction.z); }

float Helper::getAngle(float x, float y) { return Bearing(x, y); }

// Undoes the bearing's quarter turn and direction. For (0, -1) the bearing is 180, and 90 - 180 =
// -90 wraps to 270. The cut to two decimals has already been made on the bearing.
float Helper::Get2DAngle(Vec2 direction) { return Get360Angle(90 - getAngle(direction.x, direction.y)); }

// Both ends are kept: 0 stays 0 and 360 stays 360, so comparing two results for equality can miss
// the same direction.
float Helper::Get360Angle(float angle) {
  while (angle < 0) angle += 360;
  while (angle > 360) angle -= 360;
  return angle;
}

float Helper::Get180Anlge(float angle) {
  while (angle > 180) angle -= 360;
  while (angle < -180) angle += 360;
  return angle;
}

// The cut goes towards zero for either sign: 1.239 becomes 1.23 and -1.239 becomes -1.23.
float Helper::GetFloat2(float value) { return std::trunc(value * 100) / 100; }

float Helper::Cos(float angle) { return std::cos(angle * kDegreeToRadian); }

float Helper::Sin(float angle) { return std::sin(angle * kDegreeToRadian); }

// Expects the counter-clockwise angle of Get2DAngle. A bearing from getAngle would give a mirrored
// direction, as the two agree only at 45 and 225 degrees.
Vec2 Helper::GetDirectionFromAngle(float angle) { return {Cos(angle), Sin(angle)}; }

Vec2 Helper::GetPositionFromAngle(Vec2 start, float angle, float distance) {
  return start + GetDirectionFromAngle(angle) * distance;
}

std::string Helper::ConvertTimer(double seconds) {
  if (seconds < 0) return {};
  // Fractions are dropped before the split, so 59.9 reads 00:59 and 3725.8 reads 01:02:05.
  const auto whole = static_cast<long long>(seconds);
  // Every hour shows, whole days too: a three-day wait reads 72 hours, not less than one.
  const long long hours = whole / 3600;
  const long long minutes = whole / 60 % 60;
  const long long rest = whole % 60;
  if (whole >= 3600) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
  return fmt::format("{:02}:{:02}", minutes, rest);
}

std::string Helper::GetPercent(float minimum, float current, float total) {
  double percent = static_cast<double>(current) / total * 100;
  if (percent < minimum) percent = minimum;
  std::string text = fmt::format("{:.5f}", percent);
  // The point stops the stripping, so zeros of the whole part survive: 50.00000 shrinks to "50."
  // and then to "50", while 33.33333 stays as it is.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text + "%";
}

std::string Helper::GetTranslation(std::string_view key) {
  const std::string& text = Application::Translate(key);
  return text.empty() ? std::string(key) : text;
}

std::string Helper::TimeToString(double seconds) {
  constexpr std::string_view kKey = "lb_time_to_string";
  const auto whole = static_cast<long long>(seconds);
  std::string format = GetTranslation(kKey);
  try {
    // The pattern is a translation known only at run time, so a malformed one throws here and is
    // shown unformatted instead. Whole hours are left out: 3725 seconds pass 2 and 5.
    return fmt::format(fmt::runtime(format), whole / 60 % 60, whole % 60);
  } catch (const fmt::format_error&) {
    return format;
  }
}

void Helper::ShowText(std::string_view text) {
  UIManager* screens = UIManager::Instance;
  // Before the screens or their toast exist, the message is dropped without a sign to the caller.
  if (screens == nullptr || !screens->textNotEnoughtCoin) return;
  // The toast of short coins carries the game's other short texts.
  UITextPopup& toast = *screens->textNotEnoughtCoin;
  if (toast.text) toast.text->SetText(std::string(text));
  toast.Show(1.5F);
}

std::optional<float> Helper::TryParseFloat(std::string_view text) {
  std::string number(Trimmed(text));
  for (char& c : number) {
    if (c == ',') c = '.';
  }
  // std::from_chars takes no leading plus, so one is removed. It stays in front of a second sign,
  // so that "+-5" is refused rather than read as -5.
  if (number.starts_with('+') && number.size() > 1 && number[1] != '-' && number[1] != '+') number.erase(0, 1);
  float value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // The whole text must be used up: "1.000,5" has become "1.000.5", stops at the second point and
  // is refused. Overflow comes back as an error, and "inf" and "nan" fail the finite test.
  if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

OrderedMap<std::string, std::string> Helper::GetSubStats(std::string_view text) {
  OrderedMap<std::string, std::string> stats;
  while (!text.empty()) {
    // Splitting between the braces leaves "{a:1" and "b:2}" of {a:1}{b:2}; the loops below strip
    // the braces that remain at either end.
    const std::size_t split = text.find("}{");
    std::string_view part = text.substr(0, split);
    text = split == std::string_view::npos ? std::string_view() : text.substr(split + 2);
    while (!part.empty() && (part.front() == '{' || part.front() == '}')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == '{' || part.back() == '}')) part.remove_suffix(1);

    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= part.size();) {
      // The minimum turns "not found" into the end of the part, so the last piece is taken too,
      // and the next start lies past the end and stops the loop.
      const std::size_t colon = std::min(part.find(':', start), part.size());
      if (colon > start) pieces.push_back(part.substr(start, colon - start));
      start = colon + 1;
    }
    // A part without both key and value is skipped, pieces past the second are ignored, and the
    // first of two equal keys wins.
    if (pieces.size() >= 2 && !stats.contains(pieces[0])) stats[std::string(pieces[0])] = pieces[1];
  }
  return stats;
}

// Stricter than GetSubStats, which skips what it cannot use. The first fault found is returned,
// and an empty text has none.
std::string Helper::FindUpgradeTextFault(std::string_view text) {
  std::vector<std::string_view> keys;
  while (!text.empty()) {
    const std::size_t close = text.find('}');
    if (text.front() != '{' || close == std::string_view::npos) return "is not written as {key:value} pairs";
    // The nearest closing brace ends the pair, so a brace opened inside it, as in {a{b:1}, shows
    // up in the test below.
    const std::string_view pair = text.substr(1, close - 1);
    text.remove_prefix(close + 1);
    if (pair.find('{') != std::string_view::npos) return "is not written as {key:value} pairs";

    const std::size_t colon = pair.find(':');
    if (colon == std::string_view::npos) return fmt::format("has a pair without a colon: {{{}}}", pair);
    const std::string_view key = pair.substr(0, colon);
    // Split at the first colon only, so a second one stays in the value, which then fails as a
    // number.
    const std::string_view value = pair.substr(colon + 1);
    if (key.empty() || value.empty()) return fmt::format("has a pair with an empty side: {{{}}}", pair);
    if (!ParseEnum<ELevelUpEffect>(key)) return fmt::format("has the key '{}', which is no ELevelUpEffect", key);
    if (std::ranges::find(keys, key) != keys.end()) return fmt::format("gives the key '{}' twice", key);
    if (!TryParseFloat(value)) return fmt::format("has the value '{}', which is no decimal number", value);
    keys.push_back(key);
  }
  return {};
}

bool Helper::Random_Conditional(float weightOfFalse, float weightOfTrue) {
  // Every hit draws its critical chance here, so the two entries stay on the stack rather than in a bag.
  using Bag = WeightedRandomBag<bool>;
  const std::array<Bag::Entry, 2> entries{{{weightOfFalse, false}, {weightOfTrue, true}}};
  // With weights 3 for false and 1 for true, a draw of 0.8 stands at 3.2, passes the first entry
  // and returns true. Two zero weights give false.
  return Bag::Pick(entries, weightOfFalse + weightOfTrue, Random::Value());
}

bool Helper::IsLuckApply() {
  const float luck = Player::Instance != nullptr ? Player::Instance->Luck() : 0;
  // Strictly greater makes the percent exact: luck 25 beats the 25 numbers from 0 to 24, luck 0
  // beats none and luck 100 beats them all.
  return luck > static_cast<float>(Random::Range(0, 100));
}

}  // namespace orvell
