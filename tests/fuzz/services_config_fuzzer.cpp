// Reads any bytes as services.yaml: whatever they are, the reader gives settings, and nothing escapes it.
#include <cstdint>
#include <string>

#include "services/services_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static_cast<void>(
      orvell::ServicesConfig::FromText(std::string(reinterpret_cast<const char*>(data), size), "services.yaml"));
  return 0;
}
