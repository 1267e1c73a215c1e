// Sprite fields in test content name sprites that need no atlas: `boxes/lid_80x30` is 80 by 30 art units with its
// pivot in the middle, and a name without a size is 100 by 100. All use texture 1, which a test may add itself.
#include <charconv>
#include <map>
#include <memory>
#include <string>

#include "engine/content/field_source.h"
#include "engine/render/sprite.h"

namespace orvell {
namespace {

Vec2 SizeIn(std::string_view name) {
  const std::size_t mark = name.rfind('_');
  const std::size_t by = name.rfind('x');
  int width = 0;
  int height = 0;
  if (mark == std::string_view::npos || by == std::string_view::npos || by < mark) return Vec2(100);
  const auto first = std::from_chars(name.data() + mark + 1, name.data() + by, width);
  const auto second = std::from_chars(name.data() + by + 1, name.data() + name.size(), height);
  if (first.ec != std::errc() || second.ec != std::errc() || width <= 0 || height <= 0) return Vec2(100);
  return Vec2(width, height);
}

}  // namespace

void ReadValue(const FieldSource& source, const Sprite*& sprite) {
  static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> made;
  std::unique_ptr<Sprite>& slot = made[source.node.Text()];
  if (!slot) {
    slot = std::make_unique<Sprite>();
    slot->name = source.node.text;
    slot->texture = 1;
    slot->uv = {{0, 0}, {1, 1}};
    slot->size = SizeIn(slot->name);
    slot->pivot = slot->size / 2.0F;
  }
  sprite = slot.get();
}

}  // namespace orvell
