// Reads any bytes as a skill's upgrade text. A text found without fault parses into its pairs, each value a number.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/helper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto pairs = orvell::Helper::GetSubStats(text);
  if (!orvell::Helper::FindUpgradeTextFault(text).empty()) return 0;
  for (const auto& [key, value] : pairs) {
    if (!orvell::Helper::TryParseFloat(value)) std::abort();
  }
  return 0;
}
