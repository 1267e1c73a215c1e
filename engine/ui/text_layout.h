#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace orvell::ui {

/// One character of a text with what its tags gave it.
struct StyledChar {
  char32_t code;
  float sizeShare = 1;          ///< Of the text's font size.
  std::optional<Color> colour;  ///< In place of the text's own.
};

/// Reads UTF-8, and with `rich` the tags `<color=#rrggbb>` (or `#rrggbbaa`), `<size=30>` (units at the text's
/// own font size, scaled with it when it shrinks) or `<size=80%>`, each closed by `</color>` or `</size>`. Anything
/// else that looks like a tag stays as it is.
std::vector<StyledChar> ParseText(std::string_view text, bool rich, float fontSize);
/// The same into `chars`, which keeps its room: a text read afresh over and over asks for memory only to grow.
void ParseText(std::string_view text, bool rich, float fontSize, std::vector<StyledChar>& chars);

/// A glyph placed by the layout.
struct PlacedGlyph {
  char32_t code;
  Vec2 pen;    ///< On the baseline, in units from the block's top left, y running down.
  float size;  ///< Units per em.
  std::optional<Color> colour;
};

/// Lines of glyphs.
struct TextBlock {
  struct Line {
    std::size_t first;
    std::size_t end;
    float width;
  };

  std::vector<PlacedGlyph> glyphs;
  std::vector<Line> lines;
  Vec2 extent{0};        ///< Width of the widest line and height of all.
  bool tooWide = false;  ///< A word did not fit the width, and was broken.
};

/// Lays out at a font size, breaking lines at spaces to stay within `width` (none when it is negative).
TextBlock LayOut(const std::vector<StyledChar>& chars, const std::string& style, float fontSize, float width,
                 float lineSpacing);
/// The same into `block`, which keeps its room.
void LayOut(const std::vector<StyledChar>& chars, const std::string& style, float fontSize, float width,
            float lineSpacing, TextBlock& block);

}  // namespace orvell::ui
