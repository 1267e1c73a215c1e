#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace orvell {

/// Names on the labels of the garage and the skill cards are written in capitals.
inline std::string UpperCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace orvell
