#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace orvell {

/// Values by key that outlast the program. A write can be read at once, and is saved by `Stores::Commit`.
class Preferences {
 public:
  using Value = std::variant<std::string, bool, int, float>;
  using Values = std::map<std::string, Value, std::less<>>;

  bool Has(std::string_view key) const;
  void Delete(std::string_view key);

  /// Each getter gives `fallback` when the key is absent or its value is not of that type.
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string_view value);
  void SetBool(std::string_view key, bool value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);

  /// The stored text, if `isUsable` accepts it. A value that it refuses, or that is no text, is set aside, and the
  /// last good copy takes its place if that is accepted; otherwise the key is absent from then on.
  std::optional<std::string> Read(std::string_view key, const std::function<bool(const std::string&)>& isUsable);

 private:
  friend class Stores;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  Values values;
  /// What the last good copy held at the start.
  Values lastGood;
  /// The keys written or deleted since the last commit that succeeded.
  std::set<std::string, std::less<>> unsaved;
  /// Told of each value that `Read` refuses, and of whether the last good copy replaces it.
  std::function<void(const std::string& key, const Value& refused, bool restored)> onRefused;
};

/// The bytes that keep a value: a letter for its type, then the value as text.
std::string EncodeValue(const Preferences::Value& value);
/// Nothing for bytes that `EncodeValue` cannot have made.
std::optional<Preferences::Value> DecodeValue(std::string_view bytes);

}  // namespace orvell
