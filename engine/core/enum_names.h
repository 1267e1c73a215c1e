#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of types, and of the values of scoped enumerations that count up from 0, as the compiler spells them.
namespace orvell {
namespace detail {

constexpr std::string_view LastName(std::string_view signature) {
  signature.remove_suffix(1);  // The closing bracket.
  return signature.substr(signature.find_last_of(": )") + 1);
}

template <auto value>
constexpr auto ValueName() {
  const std::string_view name = LastName(__PRETTY_FUNCTION__);
  return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class E, int count = 0>
constexpr int CountValues() {
  if constexpr (ValueName<static_cast<E>(count)>().empty()) {
    return count;
  } else {
    return CountValues<E, count + 1>();
  }
}

template <class E>
inline constexpr auto kNames = []<int... i>(std::integer_sequence<int, i...>) {
  return std::array<std::string_view, sizeof...(i)>{ValueName<static_cast<E>(i)>()...};
}
(std::make_integer_sequence<int, CountValues<E>()>());

}  // namespace detail

/// Without its namespaces.
template <class T>
constexpr auto TypeName() {
  return detail::LastName(__PRETTY_FUNCTION__);
}

template <class E>
inline constexpr int kEnumCount = detail::CountValues<E>();

/// Empty for a number that names no value.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto index = static_cast<std::size_t>(value);
  return index < detail::kNames<E>.size() ? detail::kNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::array<E, kEnumCount<E>> EnumValues() {
  std::array<E, kEnumCount<E>> values{};
  for (int i = 0; i < kEnumCount<E>; ++i) values[i] = static_cast<E>(i);
  return values;
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (int i = 0; i < kEnumCount<E>; ++i) {
    if (detail::kNames<E>[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace orvell
