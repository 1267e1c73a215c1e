#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvell::atlas {

/// One `<symbol>` of an art file: a sprite to be.
struct SvgSymbol {
  std::string id;
  std::array<float, 4> viewBox{};  ///< x, y, width, height, in art units; (0, 0) is the pivot.
  int density = 2;                 ///< Pixels per art unit.
  std::array<float, 4> slice{};    ///< Nine-slice borders: left, top, right, bottom, in art units.
  bool tile = false;               ///< A seamless ground tile.
  /// Pixels per art unit of a second, finer drawing, for where the game shows the sprite larger than its own density
  /// serves (the vehicle close up at home); zero for none. On that second drawing itself, the density it was made at.
  int largeDensity = 0;
  bool isLargeDrawing = false;

  /// The drawing's name beside its file's: the id, and for the finer drawing `@` and its density.
  std::string DrawingName() const;

  int PixelWidth() const;
  int PixelHeight() const;
};

/// Every symbol of an SVG text, in the order written, each followed by its finer drawing where it asks for one. Throws
/// `std::runtime_error` naming `fileName` and the line of a symbol that lacks an id or a view box, or whose attributes
/// cannot be read.
std::vector<SvgSymbol> FindSymbols(std::string_view svg, std::string_view fileName);

/// A document of its own that shows only `symbol`, at its density, and that keeps all that the file defines for it.
std::string SymbolDocument(std::string_view svg, const SvgSymbol& symbol);

}  // namespace orvell::atlas
