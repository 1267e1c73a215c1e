/*
 * Reads a configuration value's text as a flag, a whole number or a real number, giving false or
 * zero instead of an error.
 */
#include "services/remote_config_service.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace orvell {
namespace {

template <class T>
T Parsed(const std::string& text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12" gives 12, while "12s", " 12", "+12", an empty text and
  // an out-of-range number give zero.
  return error == std::errc() && end == text.data() + text.size() ? value : T{};
}

}  // namespace

bool ConfigValue::AsBool() const {
  std::string lower = text;
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  constexpr std::array<std::string_view, 5> kTrue{"true", "1", "yes", "y", "on"};
  return std::ranges::find(kTrue, lower) != kTrue.end();
}

std::int64_t ConfigValue::AsLong() const { return Parsed<std::int64_t>(text); }
double ConfigValue::AsDouble() const { return Parsed<double>(text); }

}  // namespace orvell
