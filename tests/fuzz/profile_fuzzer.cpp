// Reads any bytes as a saved profile.
#include "foundation/data_player.h"
#include "tests/fuzz/reads_back.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvell::ReadsBackAsWritten<orvell::DataPlayer>(data, size);
  return 0;
}
