/*
 * Turns a string into placed glyphs in two steps. `ParseText` decodes characters and resolves tags
 * into a size share and a colour for each; `LayOut` then walks them with a pen, using the glyph
 * cache's metrics, and closes a line at each newline or when the width runs out. Both steps need
 * the same font size, because a size tag in units becomes a share of it that `LayOut` multiplies
 * back.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/ui/glyph_cache.h"

namespace orvell::ui {
namespace {

// Needs `at` inside the text, and moves it past the character. The bytes C3 A9 give 3 shifted left
// by 6, plus 0x29, which is U+00E9. A sequence cut off by the end of the text yields the bits read
// so far.
char32_t NextCode(std::string_view text, std::size_t& at) {
  const auto byte = static_cast<unsigned char>(text[at++]);
  int extra = 0;
  char32_t code = byte;
  if (byte >= 0xf0) {
    extra = 3;
    code = byte & 0x07U;
  } else if (byte >= 0xe0) {
    extra = 2;
    code = byte & 0x0fU;
  } else if (byte >= 0xc0) {
    extra = 1;
    code = byte & 0x1fU;
  }
  for (; extra > 0 && at < text.size(); --extra) code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3fU);
  return code;
}

std::optional<Color> ParseColour(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(hex.data() + 1, hex.data() + hex.size(), value, 16);
  if (error != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
  // Six digits get full alpha, so both forms are read alike: `#ff8000` becomes ff8000ff.
  if (hex.size() == 7) value = (value << 8) | 0xffU;
  const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xffU) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ParseSize(std::string_view size, float fontSize) {
  const bool percent = !size.empty() && size.back() == '%';
  if (percent) size.remove_suffix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(size.data(), size.data() + size.size(), value);
  if (error != std::errc() || end != size.data() + size.size() || value <= 0) return std::nullopt;
  // At font size 40, `30` gives 0.75, while `80%` gives 0.8 at any font size. The floor keeps a
  // zero font size from dividing.
  return percent ? value / 100 : value / std::max(fontSize, 1e-3F);
}

}  // namespace

std::vector<StyledChar> ParseText(std::string_view text, bool rich, float fontSize) {
  std::vector<StyledChar> chars;
  ParseText(text, rich, fontSize, chars);
  return chars;
}

void ParseText(std::string_view text, bool rich, float fontSize, std::vector<StyledChar>& chars) {
  chars.clear();
  // Colours and sizes nest on separate stacks, so their tags may overlap; the innermost open one
  // counts, and an unclosed one lasts to the end.
  std::vector<Color> colours;
  std::vector<float> sizes;
  for (std::size_t at = 0; at < text.size();) {
    if (rich && text[at] == '<') {
      const std::size_t close = text.find('>', at);
      const std::string_view tag = close == std::string_view::npos ? "" : text.substr(at + 1, close - at - 1);
      bool known = true;
      if (tag.starts_with("color=") && ParseColour(tag.substr(6))) {
        colours.push_back(*ParseColour(tag.substr(6)));
      } else if (tag.starts_with("size=") && ParseSize(tag.substr(5), fontSize)) {
        sizes.push_back(*ParseSize(tag.substr(5), fontSize));
      } else if (tag == "/color" && !colours.empty()) {
        colours.pop_back();
      } else if (tag == "/size" && !sizes.empty()) {
        sizes.pop_back();
      } else {
        // Only the opening bracket is then read as a character, and scanning goes on right behind
        // it, so a real tag before the same closing bracket is still found.
        known = false;
      }
      if (known) {
        at = close + 1;
        continue;
      }
    }
    StyledChar styled{NextCode(text, at)};
    if (!sizes.empty()) styled.sizeShare = sizes.back();
    if (!colours.empty()) styled.colour = colours.back();
    chars.push_back(styled);
  }
}

TextBlock LayOut(const std::vector<StyledChar>& chars, const std::string& style, float fontSize, float width,
                 float lineSpacing) {
  TextBlock block;
  LayOut(chars, style, fontSize, width, lineSpacing, block);
  return block;
}

void LayOut(const std::vector<StyledChar>& chars, const std::string& style, float fontSize, float width,
            float lineSpacing, TextBlock& block) {
  GlyphCache& cache = GlyphCache::Current();
  const FaceMetrics& face = cache.Metrics(style);
  block.glyphs.clear();
  block.lines.clear();
  block.extent = Vec2(0);
  block.tooWide = false;
  float top = 0;
  std::size_t lineStart = 0;  // Into `block.glyphs`.

  // Closes the line of the glyphs from `lineStart` to `end`, and moves the rest to the next.
  const auto endLine = [&](std::size_t end, float shift) {
    // Starting from the text's own size gives an empty line its full height. Larger glyphs raise
    // both values, and all glyphs of the line share one baseline.
    float ascent = face.ascent * fontSize;
    float height = face.lineHeight * fontSize;
    float right = 0;
    for (std::size_t i = lineStart; i < end; ++i) {
      const PlacedGlyph& glyph = block.glyphs[i];
      ascent = std::max(ascent, face.ascent * glyph.size);
      height = std::max(height, face.lineHeight * glyph.size);
      // Spaces do not count, so trailing ones do not push an aligned line off its place.
      if (glyph.code != U' ') right = std::max(right, glyph.pen.x + cache.Advance(style, glyph.code) * glyph.size);
    }
    for (std::size_t i = lineStart; i < end; ++i) block.glyphs[i].pen.y = top + ascent;
    for (std::size_t i = end; i < block.glyphs.size(); ++i) block.glyphs[i].pen.x -= shift;
    block.extent.x = std::max(block.extent.x, right);
    block.lines.push_back({lineStart, end, right});
    top += height * lineSpacing;
    lineStart = end;
  };

  float pen = 0;
  std::size_t lastSpace = SIZE_MAX;  // None on this line.
  char32_t previous = 0;
  for (const StyledChar& styled : chars) {
    if (styled.code == U'\n') {
      endLine(block.glyphs.size(), 0);
      pen = 0;
      lastSpace = SIZE_MAX;
      previous = 0;
      continue;
    }
    const float size = fontSize * styled.sizeShare;
    if (previous != 0) pen += cache.Kerning(style, previous, styled.code) * size;
    const float advance = cache.Advance(style, styled.code) * size;
    // A space may hang past the width without a break. The last condition puts at least one glyph
    // on each line, however narrow the width.
    if (width >= 0 && styled.code != U' ' && pen + advance > width && block.glyphs.size() > lineStart) {
      if (lastSpace != SIZE_MAX) {
        // Break at the last space, which goes.
        const std::size_t next = lastSpace + 1;
        // Must be read before the erase moves the indices. With advances of 10 and no kerning, "ab
        // cd" in a width of 45 breaks at the d: the shift is 30, c moves from 30 to 0, and the pen
        // goes from 40 to 10.
        const float shift = next < block.glyphs.size() ? block.glyphs[next].pen.x : pen;
        block.glyphs.erase(block.glyphs.begin() + static_cast<std::ptrdiff_t>(lastSpace));
        endLine(lastSpace, shift);
        pen -= shift;
      } else {
        // The word has filled the line from its start, so it breaks before this glyph. `TextBase`
        // takes the flag as not fitting and tries a smaller size.
        block.tooWide = true;
        endLine(block.glyphs.size(), pen);
        pen = 0;
      }
      lastSpace = SIZE_MAX;
    }
    if (styled.code == U' ') lastSpace = block.glyphs.size();
    block.glyphs.push_back({styled.code, {pen, 0}, size, styled.colour});
    pen += advance;
    previous = styled.code;
  }
  // The last line has no newline to close it, so even an empty text yields one line with a height.
  endLine(block.glyphs.size(), 0);
  block.extent.y = top;
}

}  // namespace orvell::ui
