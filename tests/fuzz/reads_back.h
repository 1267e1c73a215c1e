#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace orvell {

/// Reads any bytes as a saved `Record`: whatever it takes, the game must write as a text that reads back the same.
template <class Record>
void ReadsBackAsWritten(const std::uint8_t* data, std::size_t size) {
  const auto record = Record::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!record) return;
  const std::string saved = record->ToJson();
  const auto again = Record::FromJson(saved);
  if (!again || again->ToJson() != saved) std::abort();
}

}  // namespace orvell
