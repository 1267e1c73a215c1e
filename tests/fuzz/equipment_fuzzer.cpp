// Reads any bytes as a saved equipment text. What it reads, the game must write as a text that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/equipment_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<orvell::DataEquipment> equipment = orvell::DataEquipment::FromJson(text);
  if (!equipment) return 0;
  const std::string saved = equipment->ToJson();
  const std::optional<orvell::DataEquipment> again = orvell::DataEquipment::FromJson(saved);
  if (!again || again->ToJson() != saved) std::abort();
  return 0;
}
