/*
 * Keeps typed values in memory and turns them into the bytes that `Stores` saves. The setters meet
 * in `Set`, the typed getters in `Get`, and both work on `values`. A change also puts its key into
 * `unsaved`, from which `Stores::WriteUnsaved` later writes or removes rows. `Read` is the getter
 * that can itself change the store, since it replaces or drops a value that its caller refuses.
 */
#include "engine/storage/preferences.h"

#include <array>
#include <charconv>

namespace orvell {
namespace {

// The letters follow the order of the types in `Preferences::Value`.
constexpr std::string_view kTypeLetters = "sbif";

template <class T>
std::string NumberText(T number) {
  std::array<char, 32> text{};
  // Without a precision, `to_chars` writes the shortest text that reads back as the same float, so
  // saving loses nothing.
  const auto end = std::to_chars(text.data(), text.data() + text.size(), number).ptr;
  return std::string(text.data(), end);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // `from_chars` stops at the first character that does not fit, so `12x` parses as 12 with `end`
  // at the `x`, and is refused here.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

}  // namespace

std::string EncodeValue(const Preferences::Value& value) {
  // The int 7 has index 2 in the variant and becomes `i7`. Reordering the types without the
  // letters would make saved values decode as another type.
  std::string bytes(1, kTypeLetters[value.index()]);
  std::visit(
      [&bytes](const auto& content) {
        using T = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<T, std::string>) {
          bytes += content;
        } else if constexpr (std::is_same_v<T, bool>) {
          bytes += content ? '1' : '0';
        } else {
          bytes += NumberText(content);
        }
      },
      value);
  return bytes;
}

std::optional<Preferences::Value> DecodeValue(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  const std::string_view text = bytes.substr(1);
  switch (bytes.front()) {
    case 's':
      return std::string(text);
    case 'b':
      if (text == "0" || text == "1") return text == "1";
      return std::nullopt;
    case 'i':
      if (const auto number = ParseNumber<int>(text)) return *number;
      return std::nullopt;
    case 'f':
      if (const auto number = ParseNumber<float>(text)) return *number;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

bool Preferences::Has(std::string_view key) const { return values.contains(key); }

void Preferences::Delete(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  values.erase(found);
  // The key stays listed with no value behind it, which is how the commit knows to remove its row.
  unsaved.emplace(key);
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  // The type must match exactly: an int 3 asked for as a float gives the fallback.
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}
bool Preferences::GetBool(std::string_view key, bool fallback) const { return Get(key, fallback); }
int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::SetBool(std::string_view key, bool value) { Set(key, value); }
void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

void Preferences::Set(std::string_view key, Value value) {
  auto found = values.find(key);
  if (found == values.end()) {
    values.emplace(std::string(key), std::move(value));
  } else if (EncodeValue(found->second) != EncodeValue(value)) {  // Bitwise, so that -0 and NaN are kept as given.
    found->second = std::move(value);
  } else {
    return;  // The same value again costs no write.
  }
  unsaved.emplace(key);
}

std::optional<std::string> Preferences::Read(std::string_view key,
                                             const std::function<bool(const std::string&)>& isUsable) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  if (const auto* text = std::get_if<std::string>(&found->second); text != nullptr && isUsable(*text)) return *text;

  // Moved out first, because the entry is overwritten or erased below while the callback still
  // needs the old value.
  const Value refused = std::move(found->second);
  const auto good = lastGood.find(key);
  const auto* goodText = good != lastGood.end() ? std::get_if<std::string>(&good->second) : nullptr;
  // A copy with the same bytes as the refused value is no replacement, so `isUsable` is not asked
  // about it.
  const bool restored = goodText != nullptr && EncodeValue(good->second) != EncodeValue(refused) && isUsable(*goodText);
  if (restored) {
    found->second = *goodText;
  } else {
    values.erase(found);
  }
  unsaved.emplace(key);
  // Called once the store is up to date. It is empty for stores that live in memory only, and
  // calling an empty `std::function` would throw.
  if (onRefused) onRefused(std::string(key), refused, restored);
  if (restored) return *goodText;
  return std::nullopt;
}

}  // namespace orvell
