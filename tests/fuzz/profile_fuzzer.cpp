// Reads any bytes as a saved profile. What it reads, the game must write as a text that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/data_player.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<orvell::DataPlayer> profile = orvell::DataPlayer::FromJson(text);
  if (!profile) return 0;
  const std::string saved = profile->ToJson();
  const std::optional<orvell::DataPlayer> again = orvell::DataPlayer::FromJson(saved);
  if (!again || again->ToJson() != saved) std::abort();
  return 0;
}
