#include "foundation/helper.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/engine_local.h"

namespace orvell {
namespace {

/// The game's own factor from degrees to radians.
constexpr float kDegreeToRadian = 0.017453292F;

float Bearing(float along, float across) {
  const float degrees = std::atan2(across, along) / kDegreeToRadian;
  return Helper::GetFloat2(std::fmod(90 - degrees + 360, 360));
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

HelperSources& Helper::Sources() { return EngineLocal<HelperSources>(); }

float Helper::getAngle(glm::vec3 direction) { return Bearing(direction.x, direction.z); }

float Helper::getAngle(float x, float y) { return Bearing(x, y); }

float Helper::Get2DAngle(Vec2 direction) { return Get360Angle(90 - getAngle(direction.x, direction.y)); }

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

float Helper::GetFloat2(float value) { return std::trunc(value * 100) / 100; }

float Helper::Cos(float angle) { return std::cos(angle * kDegreeToRadian); }

float Helper::Sin(float angle) { return std::sin(angle * kDegreeToRadian); }

Vec2 Helper::GetDirectionFromAngle(float angle) { return {Cos(angle), Sin(angle)}; }

Vec2 Helper::GetPositionFromAngle(Vec2 start, float angle, float distance) {
  return start + GetDirectionFromAngle(angle) * distance;
}

std::string Helper::ConvertTimer(double seconds) {
  if (seconds < 0) return {};
  const auto whole = static_cast<long long>(seconds);
  const long long hours = whole / 3600 % 24;  // Whole days are not shown.
  const long long minutes = whole / 60 % 60;
  const long long rest = whole % 60;
  if (whole >= 3600) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, rest);
  return fmt::format("{:02}:{:02}", minutes, rest);
}

std::string Helper::GetPercent(float minimum, float current, float total) {
  double percent = static_cast<double>(current) / total * 100;
  if (percent < minimum) percent = minimum;
  std::string text = fmt::format("{:.5f}", percent);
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
  const std::string format = GetTranslation(kKey);
  try {
    return fmt::format(fmt::runtime(format), whole / 60 % 60, whole % 60);
  } catch (const fmt::format_error&) {
    return format;
  }
}

std::optional<float> Helper::TryParseFloat(std::string_view text) {
  std::string number(Trimmed(text));
  for (char& c : number) {
    if (c == ',') c = '.';
  }
  if (number.starts_with('+') && number.size() > 1 && number[1] != '-' && number[1] != '+') number.erase(0, 1);
  float value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (number.empty() || error != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

OrderedMap<std::string, std::string> Helper::GetSubStats(std::string_view text) {
  OrderedMap<std::string, std::string> stats;
  while (!text.empty()) {
    const std::size_t split = text.find("}{");
    std::string_view part = text.substr(0, split);
    text = split == std::string_view::npos ? std::string_view() : text.substr(split + 2);
    while (!part.empty() && (part.front() == '{' || part.front() == '}')) part.remove_prefix(1);
    while (!part.empty() && (part.back() == '{' || part.back() == '}')) part.remove_suffix(1);

    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start <= part.size();) {
      const std::size_t colon = std::min(part.find(':', start), part.size());
      if (colon > start) pieces.push_back(part.substr(start, colon - start));
      start = colon + 1;
    }
    if (pieces.size() >= 2 && !stats.contains(pieces[0])) stats[std::string(pieces[0])] = pieces[1];
  }
  return stats;
}

std::string Helper::FindUpgradeTextFault(std::string_view text) {
  std::vector<std::string_view> keys;
  while (!text.empty()) {
    const std::size_t close = text.find('}');
    if (text.front() != '{' || close == std::string_view::npos) return "is not written as {key:value} pairs";
    const std::string_view pair = text.substr(1, close - 1);
    text.remove_prefix(close + 1);
    if (pair.find('{') != std::string_view::npos) return "is not written as {key:value} pairs";

    const std::size_t colon = pair.find(':');
    if (colon == std::string_view::npos) return fmt::format("has a pair without a colon: {{{}}}", pair);
    const std::string_view key = pair.substr(0, colon);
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
  return From(OrderedMap<bool, float>{{false, weightOfFalse}, {true, weightOfTrue}});
}

bool Helper::IsLuckApply() {
  const auto luck = Sources().luck;
  return (luck != nullptr ? luck() : 0) > static_cast<float>(Random::Range(0, 100));
}

}  // namespace orvell
