// Reads any bytes as a saved equipment text.
#include "foundation/equipment_controller.h"
#include "tests/fuzz/reads_back.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvell::ReadsBackAsWritten<orvell::DataEquipment>(data, size);
  return 0;
}
