#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace orvell {

struct FieldSource;

/// A set of contact layers. In content, a list of their names: `layerCast: [Enemy, Obstacle]`.
struct LayerMask {
  /// Of the running game's content; a name that it lacks is a mistake in the code, and fails an assertion.
  static LayerMask Named(std::initializer_list<std::string_view> names);

  bool Has(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1U) != 0; }

  std::uint32_t bits = 0;
};

void ReadValue(const FieldSource& source, LayerMask& mask);

}  // namespace orvell
