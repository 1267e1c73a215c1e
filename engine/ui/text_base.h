#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/term.h"
#include "engine/render/draw_list.h"
#include "engine/scene/tinted.h"
#include "engine/ui/text_layout.h"

namespace orvell::ui {

struct GlyphPicture;

/// Where lines sit in their box.
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Outlined League Spartan, from a term of the texts or set by code. `Text` shows it on the canvas and `WorldText`
/// in the world; both lay it out in a box, which wrapping and shrinking keep it within.
class TextBase : public Tinted {
 public:
  static constexpr Color kInk{0x22 / 255.0F, 0x1b / 255.0F, 0x33 / 255.0F, 1};

  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;

  /// What it shows: the term's text in the player's language while it has a term, else `text`.
  const std::string& Shown() const;
  /// Drops the term.
  void SetText(std::string value);
  void SetTerm(std::string key) { term.key = std::move(key); }

  /// The size it is laid out at, after shrinking; zero before it has been laid out.
  float ShownSize() const { return laid.shownSize; }
  /// Its lines, laid out in a box of that width and height (a negative width sets no bound).
  const TextBlock& Layout(Vec2 box);

  std::string text;
  Term term;
  std::string font = "Bold";  ///< The face: Bold, Black, ExtraBold, SemiBold, Medium, Regular, Light.
  float fontSize = 32;        ///< Units per em: canvas units on the canvas, art units in the world.
  /// Shrinks down to `minSize` to fit its box, when it would not at `fontSize`.
  bool shrink = true;
  float minSize = 16;
  bool wrap = true;
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1;
  /// Units at `fontSize`, and in proportion at any other size; zero draws none.
  float outline = 3;
  Color outlineColor = kInk;
  bool rich = true;

 protected:
  /// Draws it into `box` (local units, y up) through `toCanvas`. An unbounded text lines up on the box's middle.
  void DrawIn(const DrawKey& key, const Affine& toCanvas, const Bounds& box, Color tint, bool bounded = true);

 private:
  struct Laid {
    std::string shown;
    std::string style;
    float fontSize = 0;
    float minSize = 0;
    Vec2 box{0};
    bool shrink = false;
    bool wrap = false;
    bool rich = false;
    float lineSpacing = 0;
    float shownSize = 0;
    /// Laid out again at another font size by scaling alone.
    bool scalable = false;
    TextBlock block;
  };
  Laid laid;
  /// The pictures of the first glyphs at their last drawing, outline and fill of each, good while the cache keeps its
  /// pages. A short text, such as a damage number, needs no more, and they take no memory of their own.
  struct Pictures {
    static constexpr std::size_t kGlyphs = 8;
    struct Glyph {
      char32_t code = 0;
      int pixels = -1;
      int outline = -1;
      const GlyphPicture* picture = nullptr;
    };
    std::array<Glyph, 2 * kGlyphs> glyphs{};
    std::uint64_t generation = 0;
    int face = -1;
  };
  Pictures pictures;
  /// The characters of the last layout, kept for their room.
  std::vector<StyledChar> parsed;
};

}  // namespace orvell::ui
