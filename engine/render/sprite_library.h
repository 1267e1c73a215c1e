#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/atlas_page.h"
#include "engine/render/sprite.h"

namespace orvell {

/// The sprites of the atlases that the build drew, from `atlas/index.txt` in the asset folder and the pages beside
/// it. Without an index it is empty, so that content without art still loads. A `Content::Library`.
class SpriteLibrary {
 public:
  /// Throws `ContentError` for an index that cannot be read, or a page that is missing.
  explicit SpriteLibrary(const std::filesystem::path& assetFolder);

  /// Null when no atlas holds that name.
  const Sprite* Find(std::string_view name) const;
  int Count() const { return static_cast<int>(sprites.size()); }

  /// A sprite's texture is its page's place in this list, plus one; see `Textures::UseAtlas`.
  const std::vector<std::shared_ptr<const AtlasPage>>& Pages() const { return pages; }

 private:
  std::vector<std::shared_ptr<const AtlasPage>> pages;
  std::map<std::string, Sprite, std::less<>> sprites;  ///< A map, so that sprites stay where fields point to them.
  /// The finer drawings, under their sprites' names; each sprite that has one points to it.
  std::map<std::string, Sprite, std::less<>> largerDrawings;
};

}  // namespace orvell
