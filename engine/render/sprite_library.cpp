/*
 * Reads the atlas index line by line into pages and sprites, which sprite fields then look up by
 * name. Order matters in the index: a page comes before its sprites, and a sprite before its finer
 * drawing. Any bad line ends the load with an error that gives the file and line.
 */
#include "engine/render/sprite_library.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/content/field_source.h"

namespace orvell {
namespace {

constexpr std::string_view kIndex = "atlas/index.txt";

}  // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& assetFolder) {
  const std::filesystem::path indexPath = assetFolder / kIndex;
  if (assetFolder.empty() || !std::filesystem::exists(indexPath)) return;
  std::ifstream index(indexPath);
  int lineNumber = 0;
  const auto fail = [&](const std::string& what) {
    throw ContentError(fmt::format("{}:{}: {}", indexPath.string(), lineNumber, what));
  };
  std::vector<Vec2> pageSizes;
  for (std::string line; std::getline(index, line);) {
    ++lineNumber;
    std::istringstream words(line);
    std::string kind;
    // Blank lines and comments are skipped, but still counted for the messages.
    if (!(words >> kind) || kind.starts_with('#')) continue;
    if (kind == "page") {
      std::string file;
      Vec2 size;
      if (!(words >> file >> size.x >> size.y)) fail("a page needs a file, a width and a height");
      try {
        pages.push_back(std::make_shared<const AtlasPage>(indexPath.parent_path() / file, static_cast<int>(size.x),
                                                          static_cast<int>(size.y)));
      } catch (const std::exception& error) {
        fail(error.what());
      }
      // Grows in step with `pages`, so one page number serves both lists.
      pageSizes.push_back(size);
    } else if (kind == "sprite") {
      Sprite sprite;
      int page = 0;
      Bounds pixels;
      if (!(words >> sprite.name >> page >> pixels.min.x >> pixels.min.y >> pixels.max.x >> pixels.max.y >>
            sprite.size.x >> sprite.size.y >> sprite.pivot.x >> sprite.pivot.y >> sprite.border[0] >>
            sprite.border[1] >> sprite.border[2] >> sprite.border[3])) {
        fail("a sprite needs a name, a page, a pixel rectangle, a size, a pivot and four borders");
      }
      if (page < 0 || page >= std::ssize(pageSizes)) fail(fmt::format("there is no page {}", page));
      // Here `max` still holds the width, so this must come before the next line. 200 pixels for
      // 100 art units give a density of 2.
      if (sprite.size.x > 0) sprite.density = pixels.max.x / sprite.size.x;
      pixels.max += pixels.min;  // Given as a width and a height.
      // Zero means no texture, so page 0 becomes id 1.
      sprite.texture = static_cast<TextureId>(page + 1);
      sprite.uv = {pixels.min / pageSizes[page], pixels.max / pageSizes[page]};
      // A copy, because `sprite` is moved from before the messages below may need the name.
      const std::string name = sprite.name;
      // What precedes the `@` names the plain sprite: `tree@2` is a finer drawing of `tree`. It
      // goes into its own map, so `Find` and `Count` do not see it.
      if (const std::size_t at = name.find('@'); at != std::string::npos) {
        const auto drawn = sprites.find(std::string_view(name).substr(0, at));
        if (drawn == sprites.end()) fail(fmt::format("'{}' is a finer drawing of no sprite before it", name));
        sprite.name = drawn->first;
        const auto [larger, added] = largerDrawings.emplace(drawn->first, std::move(sprite));
        if (!added) fail(fmt::format("'{}' has two finer drawings", drawn->first));
        // Map nodes stay in place as others are added, so this pointer holds for as long as the
        // library's maps do.
        drawn->second.larger = &larger->second;
      } else if (!sprites.emplace(name, std::move(sprite)).second) {
        fail(fmt::format("'{}' is given twice", name));
      }
    } else {
      fail(fmt::format("'{}' is neither a page nor a sprite", kind));
    }
  }
}

const Sprite* SpriteLibrary::Find(std::string_view name) const {
  const auto found = sprites.find(name);
  return found != sprites.end() ? &found->second : nullptr;
}

void ReadValue(const FieldSource& source, const Sprite*& sprite) {
  sprite = source.content.Library<SpriteLibrary>().Find(source.node.Text());
  if (sprite == nullptr) source.node.Fail(fmt::format("there is no sprite '{}'", source.node.text));
}

}  // namespace orvell
