/*
 * Turns contact layer names into a mask with one bit for each layer, looked up in the content.
 */
#include "engine/physics/layer_mask.h"

#include <fmt/core.h>

#include <cassert>

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/content/field_source.h"

namespace orvell {

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) {
    const std::optional<int> layer = Application::GetContent().ContactLayer(name);
    assert(layer);
    // Layers 1 and 3 give 0b1010; with assertions compiled out, an unknown name adds nothing.
    if (layer) mask.bits |= 1U << *layer;
  }
  return mask;
}

void ReadValue(const FieldSource& source, LayerMask& mask) {
  mask = {};
  for (const ContentNode& name : source.node.Items()) {
    const std::optional<int> layer = source.content.ContactLayer(name.Text());
    // Fail must not return, as the next line reads layer unchecked.
    if (!layer) name.Fail(fmt::format("there is no contact layer '{}'", name.text));
    mask.bits |= 1U << *layer;
  }
}

}  // namespace orvell
