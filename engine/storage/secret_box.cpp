/*
 * Encrypts and authenticates short messages with libsodium's secretbox under one key held in
 * memory. `Seal` packs all that `Open` needs besides the key into one string, so both must agree
 * on its layout.
 */
#include "engine/storage/secret_box.h"

#include <sodium.h>

#include <cstring>
#include <stdexcept>

namespace orvell {
namespace {

static_assert(SecretBox::kKeySize == crypto_secretbox_KEYBYTES);

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

SecretBox::SecretBox() {
  // A repeated call returns 1, so just a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("the cipher library cannot start");
  crypto_secretbox_keygen(key.data());
}

std::optional<SecretBox> SecretBox::FromKey(std::string_view bytes) {
  if (bytes.size() != kKeySize) return std::nullopt;
  // The constructor starts the library and makes a random key, which the given bytes then replace.
  SecretBox box;
  std::memcpy(box.key.data(), bytes.data(), kKeySize);
  return box;
}

SecretBox::~SecretBox() { sodium_memzero(key.data(), key.size()); }

// The nonce comes first, then the tag and the cipher text.
std::string SecretBox::Seal(std::string_view message) const {
  // A 5-byte message takes 24 + 16 + 5 = 45 bytes.
  std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
  unsigned char* nonce = Bytes(sealed);
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, Bytes(message), message.size(), nonce, key.data());
  return sealed;
}

std::optional<std::string> SecretBox::Open(std::string_view sealed) const {
  constexpr std::size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  // Without this check the unsigned subtraction below would wrap round to a huge size. Exactly 40
  // bytes can hold an empty message.
  if (sealed.size() < kOverhead) return std::nullopt;
  std::string message(sealed.size() - kOverhead, '\0');
  const unsigned char* nonce = Bytes(sealed);
  // The tag is checked before anything is decrypted, so a wrong key or a changed byte ends here.
  if (crypto_secretbox_open_easy(Bytes(message), nonce + crypto_secretbox_NONCEBYTES,
                                 sealed.size() - crypto_secretbox_NONCEBYTES, nonce, key.data()) != 0) {
    return std::nullopt;
  }
  return message;
}

std::string SecretBox::Key() const { return std::string(reinterpret_cast<const char*>(key.data()), key.size()); }

// The string keeps its length and holds zero bytes afterwards.
void SecretBox::Wipe(std::string& secret) { sodium_memzero(secret.data(), secret.size()); }

}  // namespace orvell
