// Reads any bytes as remote_config.json, and each value that it takes as every type that the game asks for.
#include <cstdint>
#include <string>
#include <string_view>

#include "services/standins/local_remote_config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string problem;
  const auto values =
      orvell::LocalRemoteConfig::Parse(std::string_view(reinterpret_cast<const char*>(data), size), problem);
  if (!values) return 0;
  for (const auto& [key, value] : *values) {
    static_cast<void>(value.AsBool());
    static_cast<void>(value.AsLong());
    static_cast<void>(value.AsDouble());
  }
  return 0;
}
