/*
 * Rasterises glyphs with SDL_ttf when first asked for and packs them into shared texture pages.
 * `Picture` looks a glyph up and, on a miss, has `Rasterise` draw it, crop it to its ink, find
 * room through `Place` and upload it. Layout figures come instead from one large reference size,
 * as fractions of the em. Once the pages outgrow their budget, the first `Picture` call of a later
 * frame empties them, and pointers handed out earlier die with them.
 */
#include "engine/ui/glyph_cache.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/core/engine_local.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace orvell::ui {
namespace {

/// Pages beyond which the cache starts afresh.
constexpr int kPageBudget = 1;
/// Layout reads glyphs at this size, so that it is the same at any size on screen.
constexpr int kReferencePixels = 256;
// Blank pixels kept to the right of and below each picture, so that filtered sampling at its edge
// does not pick up a neighbour.
constexpr int kPadding = 1;

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

}  // namespace

FontFiles::FontFiles(const std::filesystem::path& assetFolder) : folder(assetFolder / "fonts") {
  // Content read without built assets, as in checks, falls back on what this build made.
  if (assetFolder.empty() || !std::filesystem::exists(folder)) folder = ORVELL_BUILT_FONTS;
}

// An empty path means that the style has no file; `FontAt` tests for it.
std::filesystem::path FontFiles::Find(std::string_view style) const {
  std::filesystem::path file = folder / ("LeagueSpartan-" + std::string(style) + ".otf");
  return std::filesystem::exists(file) ? file : std::filesystem::path();
}

struct GlyphCache::Font {
  std::unique_ptr<TTF_Font, FontCloser> font;
  int ascent = 0;
};

GlyphCache& GlyphCache::Current() { return EngineLocal<GlyphCache>(); }

std::size_t GlyphCache::GlyphKeyHash::operator()(const GlyphKey& key) const {
  std::uint64_t hash = static_cast<std::uint32_t>(key.face);
  for (const std::uint32_t part :
       {static_cast<std::uint32_t>(key.pixels), static_cast<std::uint32_t>(key.outline), std::uint32_t{key.glyph}}) {
    hash = (hash ^ part) * 0x100000001b3ULL;
  }
  // Folds the high bits into the low ones, which are the ones that tend to choose the bucket.
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

GlyphCache::GlyphCache() {
  if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the glyph rasteriser: ") + TTF_GetError());
}

GlyphCache::~GlyphCache() {
  // Fonts have to be closed while SDL_ttf is still running; left to the members' own destruction,
  // they would close after `TTF_Quit`.
  fonts.clear();
  TTF_Quit();
}

GlyphCache::Font* GlyphCache::FontAt(const std::string& style, int pixels, int outline) {
  // Outline is a setting of the opened font, so each width has a font of its own. A failed open
  // leaves the slot null, and the next call tries again.
  std::unique_ptr<Font>& slot = fonts[{style, pixels, outline}];
  if (!slot) {
    const std::filesystem::path file = Application::GetContent().Library<FontFiles>().Find(style);
    TTF_Font* opened = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixels);
    if (opened == nullptr) {
      Log::Error("there is no font '" + style + "'");
      return nullptr;
    }
    // The ascent is read before the outline is set, so it is that of the bare font.
    slot = std::make_unique<Font>(Font{std::unique_ptr<TTF_Font, FontCloser>(opened), TTF_FontAscent(opened)});
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(opened, outline);
  }
  return slot.get();
}

GlyphCache::Font& GlyphCache::Reference(const std::string& style) {
  Font* font = FontAt(style, kReferencePixels, 0);
  // An unknown style is measured as Bold, so layout still gets figures. `Rasterise` calls `FontAt`
  // directly and does not share this fallback.
  if (font == nullptr) font = FontAt("Bold", kReferencePixels, 0);
  if (font == nullptr) throw std::runtime_error("the game's font is missing");
  return *font;
}

const FaceMetrics& GlyphCache::Metrics(const std::string& style) {
  auto found = metrics.find(style);
  if (found == metrics.end()) {
    TTF_Font* font = Reference(style).font.get();
    const auto em = static_cast<float>(kReferencePixels);
    // SDL_ttf gives the descent as a negative number below the baseline; it is stored positive. A
    // descent of -64 at 256 pixels becomes 0.25.
    found = metrics
                .emplace(style, FaceMetrics{static_cast<float>(TTF_FontAscent(font)) / em,
                                            static_cast<float>(-TTF_FontDescent(font)) / em,
                                            static_cast<float>(TTF_FontLineSkip(font)) / em})
                .first;
  }
  return found->second;
}

float GlyphCache::Advance(const std::string& style, char32_t glyph) {
  auto found = advances.find({style, glyph});
  if (found == advances.end()) {
    int advance = 0;
    if (TTF_GlyphMetrics32(Reference(style).font.get(), glyph, nullptr, nullptr, nullptr, nullptr, &advance) != 0) {
      // A glyph that cannot be measured takes no width, and that answer is cached like any other.
      // An advance of 128 is kept as 0.5 em, which is 20 at a size of 40.
      advance = 0;
    }
    found = advances.emplace(std::pair{style, glyph}, static_cast<float>(advance) / kReferencePixels).first;
  }
  return found->second;
}

float GlyphCache::Kerning(const std::string& style, char32_t left, char32_t right) {
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(Reference(style).font.get(), left, right)) /
         kReferencePixels;
}

int GlyphCache::PixelsFor(float pixels) {
  const int whole = std::max(4, static_cast<int>(std::lround(pixels)));
  // Above 48 pixels a step of a few percent does not show, and saves rasterising every size of a tween.
  if (whole <= 48) return whole;
  // Rounds to the nearest multiple of 4, halves up: 49 gives 48 and 50 gives 52. The next line
  // does the same by 8, so 100 gives 104.
  if (whole <= 96) return (whole + 2) / 4 * 4;
  return (whole + 4) / 8 * 8;
}

// Gives a style a small number to use in glyph keys. Styles are only appended here, and the number
// is the position in the list, so reordering the list would break the keys already cached.
int GlyphCache::Face(const std::string& style) {
  const auto found = std::ranges::find(faces, style);
  if (found != faces.end()) return static_cast<int>(found - faces.begin());
  faces.push_back(style);
  return static_cast<int>(faces.size()) - 1;
}

void GlyphCache::Touch() {
  if (Time::FrameCount() != frame) {
    frame = Time::FrameCount();
    // Emptying waits for a new frame, so that pictures handed out during the frame that went over
    // budget stay valid until it ends.
    if (std::exchange(overBudget, false)) EmptyPages();
  }
}

const GlyphPicture* GlyphCache::Picture(int face, char32_t glyph, int pixels, int outline) {
  // Must come before the lookup: it may free every picture, including the one that would have been
  // found.
  Touch();
  const GlyphKey key{face, pixels, outline, glyph};
  const auto found = glyphs.find(key);
  if (found != glyphs.end()) return found->second.get();
  return Rasterise(key);
}

const GlyphPicture* GlyphCache::Rasterise(const GlyphKey& key) {
  const std::string& style = faces.at(static_cast<std::size_t>(key.face));
  const int pixels = key.pixels;
  const int outline = key.outline;
  const char32_t glyph = key.glyph;
  // Makes the entry before anything can fail. A glyph without ink, such as a space, leaves it
  // null, and later calls return that null without rasterising again.
  std::unique_ptr<GlyphPicture>& slot = glyphs[key];
  Font* plain = FontAt(style, pixels, 0);
  Font* font = outline > 0 ? FontAt(style, pixels, outline) : plain;
  if (plain == nullptr || font == nullptr) return nullptr;
  int minX = 0;
  if (TTF_GlyphMetrics32(plain->font.get(), glyph, &minX, nullptr, nullptr, nullptr, nullptr) != 0) return nullptr;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font->font.get(), glyph, SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return nullptr;
  // In this format the bytes lie as R, G, B, A on any machine, so the alpha is at offset 3 of each
  // pixel below.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (surface == nullptr) return nullptr;
  // The rasteriser puts the pen at the left edge (or past a glyph that reaches left of it) on the ascent line,
  // and an outline widens the picture by its width on every side.
  const Vec2 pen{static_cast<float>(std::max(0, -minX) + outline), static_cast<float>(plain->ascent + outline)};
  const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
  // The bounds start inside out, so a surface with no ink ends with `right` still below `left`.
  int left = surface->w;
  int right = -1;
  int top = surface->h;
  int bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      // Rows are `pitch` bytes apart, which may be more than four times the width.
      if (bytes[y * surface->pitch + x * 4 + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // Both bounds are inclusive, hence the 1: ink from column 2 to column 9 is 8 wide.
  Image picture{right - left + 1, bottom - top + 1, {}};
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t alpha = bytes[(top + y) * surface->pitch + (left + x) * 4 + 3];
      // Only the coverage is kept, as alpha in the top byte over plain white.
      picture.At(x, y) = (alpha << 24) | 0xffffffU;
    }
  }
  SDL_FreeSurface(surface);
  TextureId page = 0;
  int x = 0;
  int y = 0;
  if (!Place(picture.width, picture.height, page, x, y)) return nullptr;
  Textures::Current().Update(page, x, y, picture);
  const auto size = static_cast<float>(kPageSize);
  // The third value is the way from the pen to the picture's corner, with y down. Without an
  // outline, ink starting at row 10 under an ascent of 40 gives -30, above the baseline.
  slot = std::make_unique<GlyphPicture>(
      GlyphPicture{page,
                   {Vec2(x, y) / size, Vec2(x + picture.width, y + picture.height) / size},
                   Vec2(left, top) - pen,
                   Vec2(picture.width, picture.height)});
  return slot.get();
}

// Fills each page in shelves, left to right, each as tall as its tallest picture. A 20 x 30
// picture goes to x 0 and a 10 x 40 one to x 21; the shelf is then 41 high, and the next starts
// there.
bool GlyphCache::Place(int width, int height, TextureId& page, int& x, int& y) {
  // Refusing what no page could hold is also what ends the recursion below, since anything else
  // fits a fresh page.
  if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
  for (Page& open : pages) {
    if (open.x + width + kPadding > kPageSize) {
      open.shelfY += open.shelfHeight;
      open.shelfHeight = 0;
      open.x = 0;
    }
    // A page too full for this height is passed over, but stays open to lower pictures.
    if (open.shelfY + height + kPadding > kPageSize) continue;
    page = open.texture;
    x = open.x;
    y = open.shelfY;
    open.x += width + kPadding;
    open.shelfHeight = std::max(open.shelfHeight, height + kPadding);
    return true;
  }
  Image blank{kPageSize, kPageSize, std::vector<std::uint32_t>(static_cast<std::size_t>(kPageSize) * kPageSize, 0)};
  pages.push_back({Textures::Current().Add(std::move(blank))});
  overBudget = overBudget || std::ssize(pages) > kPageBudget;
  return Place(width, height, page, x, y);
}

void GlyphCache::EmptyPages() {
  glyphs.clear();
  // Changes whenever the pictures are freed, so a stored value that differs tells that pointers
  // from before are dead.
  ++generation;
  const Image blank{kPageSize, kPageSize,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(kPageSize) * kPageSize, 0)};
  for (Page& page : pages) {
    // Wipes the old ink, which would otherwise show in the padding around new pictures.
    Textures::Current().Update(page.texture, 0, 0, blank);
    // Keeps the texture and puts the shelf position back to its start, so packing reuses the page.
    page = {page.texture};
  }
}

}  // namespace orvell::ui
