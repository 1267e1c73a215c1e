#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvell {

/// Seals values with one secret key, each with a random nonce, so that a changed byte is found when it is opened.
class SecretBox {
 public:
  static constexpr std::size_t kKeySize = 32;

  /// With a new random key.
  SecretBox();
  /// Nothing for bytes that are no key.
  static std::optional<SecretBox> FromKey(std::string_view bytes);
  ~SecretBox();

  std::string Seal(std::string_view message) const;
  /// Nothing when `sealed` was not sealed by this key, or has changed since.
  std::optional<std::string> Open(std::string_view sealed) const;

  /// The key, to keep. The caller wipes it after use.
  std::string Key() const;
  /// Overwrites a secret in a way that the compiler keeps.
  static void Wipe(std::string& secret);

 private:
  std::array<unsigned char, kKeySize> key;
};

}  // namespace orvell
