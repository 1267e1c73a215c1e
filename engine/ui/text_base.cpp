#include "engine/ui/text_base.h"

#include <algorithm>
#include <cmath>

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/draw_list.h"
#include "engine/ui/glyph_cache.h"

namespace orvell::ui {
namespace {

bool Fits(const TextBlock& block, Vec2 box, bool wrap) {
  const bool wide = wrap ? block.tooWide : box.x >= 0 && block.extent.x > box.x + 0.01F;
  return !wide && block.extent.y <= box.y + 0.01F;
}

/// Shares of the spare room to the left and above.
Vec2 AlignShare(TextAlign align) {
  const int index = static_cast<int>(align);
  const int row = index / 3;
  const int column = index % 3;
  return {static_cast<float>(column) * 0.5F, static_cast<float>(row) * 0.5F};
}

void ScaleBlock(TextBlock& block, float by) {
  for (PlacedGlyph& glyph : block.glyphs) {
    glyph.pen *= by;
    glyph.size *= by;
  }
  for (TextBlock::Line& line : block.lines) line.width *= by;
  block.extent *= by;
}

}  // namespace

void TextBase::Describe(Fields& fields) {
  fields("text", text);
  fields("term", term);
  fields("color", color);
  fields("font", font);
  fields("fontSize", fontSize).Positive();
  fields("shrink", shrink);
  fields("minSize", minSize).Positive();
  fields("wrap", wrap);
  fields("align", align);
  fields("lineSpacing", lineSpacing).Positive();
  fields("outline", outline).NotNegative();
  fields("outlineColor", outlineColor);
  fields("rich", rich);
}

void TextBase::Check(Checks& checks) const {
  if (!term.key.empty()) checks.NeedsText(term.key);
  checks.That(!checks.content.Library<FontFiles>().Find(font).empty(), "there is no font '" + font + "'");
}

const std::string& TextBase::Shown() const { return term.key.empty() ? text : term.Text(); }

void TextBase::SetText(std::string value) {
  term.key.clear();
  text = std::move(value);
}

const TextBlock& TextBase::Layout(Vec2 box) {
  const std::string& shown = Shown();
  if (laid.shown == shown && laid.style == font && laid.minSize == minSize && laid.box == box &&
      laid.shrink == shrink && laid.wrap == wrap && laid.rich == rich && laid.lineSpacing == lineSpacing) {
    if (laid.fontSize == fontSize) return laid.block;
    if (laid.scalable) {
      // A text that grows or shrinks as it floats, such as a damage number, keeps its layout in proportion.
      ScaleBlock(laid.block, fontSize / laid.fontSize);
      laid.fontSize = fontSize;
      laid.shownSize = fontSize;
      return laid.block;
    }
  }
  // Member by member, so that the strings and the block keep their room: a text that changes all the time, such as
  // a floating damage number, then lays out without asking for memory.
  laid.shown = shown;
  laid.style = font;
  laid.fontSize = fontSize;
  laid.minSize = minSize;
  laid.box = box;
  laid.shrink = shrink;
  laid.wrap = wrap;
  laid.rich = rich;
  laid.lineSpacing = lineSpacing;
  const float width = wrap ? box.x : -1;
  const auto layOutAt = [&](float size, TextBlock& into) {
    ParseText(shown, rich, size, parsed);
    LayOut(parsed, font, size, width, lineSpacing, into);
  };
  laid.shownSize = fontSize;
  layOutAt(fontSize, laid.block);
  if (shrink && box.y >= 0 && !Fits(laid.block, box, wrap) && fontSize > minSize) {
    // The largest size that fits, to a tenth of a unit.
    float low = minSize;
    float high = fontSize;
    TextBlock best;
    layOutAt(low, best);
    if (Fits(best, box, wrap)) {
      TextBlock tried;
      while (high - low > 0.1F) {
        const float middle = (low + high) / 2;
        layOutAt(middle, tried);
        if (Fits(tried, box, wrap)) {
          low = middle;
          std::swap(best, tried);
        } else {
          high = middle;
        }
      }
    }
    laid.shownSize = low;
    laid.block = std::move(best);
  }
  // Without a width to break at, a height to shrink into or a size tag, which may hold units, the layout at another
  // font size is this one in proportion.
  laid.scalable = width < 0 && !(shrink && box.y >= 0) && !(rich && shown.find("<size=") != std::string::npos);
  return laid.block;
}

void TextBase::DrawIn(const DrawKey& key, const Affine& toCanvas, const Bounds& box, Color tint, bool bounded) {
  const Color fill = color * tint;
  if (fill.a <= 0) return;
  const TextBlock& block = Layout(bounded ? box.Size() : Vec2(-1));
  const Vec2 share = AlignShare(align);
  const float unitPixels = Length(toCanvas.x) * DrawList::Current().PixelsPerCanvasUnit();
  const float top = box.max.y - (box.Size().y - block.extent.y) * share.y;
  GlyphCache& cache = GlyphCache::Current();
  cache.Touch();
  const int face = cache.Face(font);
  if (pictures.generation != cache.Generation() || pictures.face != face) {
    pictures.glyphs.fill({});
    pictures.generation = cache.Generation();
    pictures.face = face;
  }
  DrawList& list = DrawList::Current();
  const Color edge = outlineColor.WithAlpha(outlineColor.a * fill.a);

  // All outlines first, so that none covers a neighbour's fill.
  for (const bool outlined : {true, false}) {
    if (outlined && outline <= 0) continue;
    for (const TextBlock::Line& line : block.lines) {
      const float left = box.min.x + (box.Size().x - line.width) * share.x;
      for (std::size_t i = line.first; i < line.end; ++i) {
        const PlacedGlyph& glyph = block.glyphs[i];
        const int pixels = GlyphCache::PixelsFor(glyph.size * unitPixels);
        const int edgePixels =
            outlined ? std::max(1, static_cast<int>(std::lround(outline * glyph.size / fontSize * unitPixels))) : 0;
        // Most frames show each glyph at the size of the last, and ask no hash for it.
        const GlyphPicture* picture = nullptr;
        if (i < Pictures::kGlyphs) {
          Pictures::Glyph& known = pictures.glyphs[2 * i + (outlined ? 0 : 1)];
          if (known.code != glyph.code || known.pixels != pixels || known.outline != edgePixels) {
            known = {glyph.code, pixels, edgePixels, cache.Picture(face, glyph.code, pixels, edgePixels)};
          }
          picture = known.picture;
        } else {
          picture = cache.Picture(face, glyph.code, pixels, edgePixels);
        }
        if (picture == nullptr) continue;
        const float unitsPerPixel = glyph.size / static_cast<float>(pixels);
        const Vec2 at{left + glyph.pen.x + picture->offset.x * unitsPerPixel,
                      top - glyph.pen.y - picture->offset.y * unitsPerPixel};
        const Vec2 size = picture->size * unitsPerPixel;
        Color colour = outlined ? edge : fill;
        if (!outlined && glyph.colour) colour = *glyph.colour * Color{1, 1, 1, fill.a};
        list.AddQuad(key, picture->page,
                     {toCanvas.Point(at), toCanvas.Point({at.x + size.x, at.y}),
                      toCanvas.Point({at.x + size.x, at.y - size.y}), toCanvas.Point({at.x, at.y - size.y})},
                     picture->uv, colour);
      }
    }
  }
}

}  // namespace orvell::ui
