#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/textures.h"

namespace orvell::ui {

/// The faces of the game's type, found in the built assets' `fonts/` folder by their style: `Bold` is
/// `LeagueSpartan-Bold.otf`.
class FontFiles {
 public:
  explicit FontFiles(const std::filesystem::path& assetFolder);

  /// Empty when there is no such face.
  std::filesystem::path Find(std::string_view style) const;

 private:
  std::filesystem::path folder;
};

/// A face's proportions, as shares of the font size (its em).
struct FaceMetrics {
  float ascent = 0;
  float descent = 0;  ///< Below the baseline, positive.
  float lineHeight = 0;
};

/// A glyph's picture in a glyph page.
struct GlyphPicture {
  TextureId page = 0;
  Bounds uv;
  /// Pixels, from the pen on the baseline to the picture's top left, y running down.
  Vec2 offset{0};
  Vec2 size{0};  ///< Pixels.
};

/// Glyphs rasterised at the sizes that the screen shows them at, white on clear, in pages of `Textures`. Layout
/// reads the faces' proportions, which do not depend on the screen. All that a frame shows fits one page, so that
/// its texts draw together in one batch; when a second page is needed, both are emptied at the start of the next
/// frame that asks for a glyph, and fill again with what is shown.
class GlyphCache {
 public:
  /// Pixels on each side of a page.
  static constexpr int kPageSize = 2048;

  static GlyphCache& Current();

  GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;
  ~GlyphCache();

  const FaceMetrics& Metrics(const std::string& style);
  /// In ems.
  float Advance(const std::string& style, char32_t glyph);
  float Kerning(const std::string& style, char32_t left, char32_t right);
  /// A style's number, for looking its glyphs up without its name.
  int Face(const std::string& style);
  /// The glyph at `pixels` per em with an outline of `outline` pixels around it; zero is the glyph itself. Null
  /// for a glyph that shows nothing, such as a space.
  const GlyphPicture* Picture(int face, char32_t glyph, int pixels, int outline);
  const GlyphPicture* Picture(const std::string& style, char32_t glyph, int pixels, int outline) {
    return Picture(Face(style), glyph, pixels, outline);
  }
  /// Starts a frame's use: a cache that ran out of room at the last frame empties now. `Picture` does it too.
  void Touch();
  /// Changes whenever the pages are emptied, and with them every picture handed out before.
  std::uint64_t Generation() const { return generation; }
  /// The pixels per em that a size of so many pixels is rasterised at: close sizes share one.
  static int PixelsFor(float pixels);

  int PageCount() const { return static_cast<int>(pages.size()); }

 private:
  struct Font;
  struct Page {
    TextureId texture;
    int shelfY = 0;
    int shelfHeight = 0;
    int x = 0;
  };
  using FontKey = std::tuple<std::string, int, int>;
  struct GlyphKey {
    int face;
    int pixels;
    int outline;
    char32_t glyph;
    bool operator==(const GlyphKey&) const = default;
  };
  struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& key) const;
  };

  Font* FontAt(const std::string& style, int pixels, int outline);
  Font& Reference(const std::string& style);
  const GlyphPicture* Rasterise(const GlyphKey& key);
  bool Place(int width, int height, TextureId& page, int& x, int& y);
  void EmptyPages();

  std::map<FontKey, std::unique_ptr<Font>> fonts;
  /// The styles by their numbers.
  std::vector<std::string> faces;
  /// Null for one that shows nothing. Every glyph of every text is looked up here every frame, so its key holds no
  /// name.
  std::unordered_map<GlyphKey, std::unique_ptr<GlyphPicture>, GlyphKeyHash> glyphs;
  std::map<std::string, FaceMetrics> metrics;
  std::map<std::pair<std::string, char32_t>, float> advances;
  std::vector<Page> pages;
  bool overBudget = false;
  std::int64_t frame = -1;
  std::uint64_t generation = 0;
};

}  // namespace orvell::ui
