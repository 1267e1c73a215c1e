#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/atlas/svg_symbol.h"

namespace orvell::atlas {

/// Pixels, rows from the top, bytes R, G, B, A.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

/// A drawn symbol with the name that the game knows it by.
struct AtlasPiece {
  std::string name;
  SvgSymbol symbol;
  Picture picture;
  /// Pieces of one family share a page whenever they fit on one; lower families are placed first.
  int family = 0;
};

/// Where a piece lies in the pages: the top left of its own pixels, inside its padding.
struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct AtlasLayout {
  std::vector<Placement> placements;  ///< One for each piece, in their order.
  std::vector<Picture> pages;
};

/// Pixels around each piece that repeat its edge, so that filtering never reaches a neighbour.
inline constexpr int kPadding = 2;

/// Packs the pieces into pages of at most `pageSize` pixels a side, each cropped to what it holds. A family goes
/// whole onto the first page that has room for all of it, so that what is drawn together draws in one batch; one
/// larger than a page fills pages of its own.
/// A tile's padding repeats its opposite edge, so that tiles side by side meet without a seam; any other piece's
/// repeats its own edge. Throws `std::runtime_error` for a piece larger than a page.
AtlasLayout LayOut(const std::vector<AtlasPiece>& pieces, int pageSize);

/// Writes `page_N.png` for each page and `index.txt`, and removes pages left from an earlier, larger atlas.
void WriteAtlas(const std::vector<AtlasPiece>& pieces, const AtlasLayout& layout, const std::filesystem::path& folder);

}  // namespace orvell::atlas
