/*
 * Packs drawn pictures into atlas pages and writes them as PNG files with a text index. `LayOut`
 * gathers the pieces by family, has stb_rect_pack place their padded rectangles, crops each page
 * to what it holds and copies the pixels in with `Blit`. `WriteAtlas` then pairs pieces and
 * placements by index, so it must be given the same pieces in the same order as `LayOut` was.
 */
#include "tools/atlas/atlas_pages.h"

#include <fmt/core.h>
#include <fmt/os.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <future>
#include <map>
#include <stdexcept>

namespace orvell::atlas {
namespace {

// `%` keeps the sign of a negative value, so the size is added before the second one: with a size
// of 8, -1 becomes 7 and 8 becomes 0.
int Wrapped(int value, int size) { return ((value % size) + size) % size; }

// `place` is the corner of the piece's own pixels, so the loops start at -kPadding and rely on the
// room that `LayOut` kept around it. The picture must be at least one pixel each way, and the
// page's pixels already allocated.
void Blit(const AtlasPiece& piece, const Placement& place, Picture& page) {
  const Picture& from = piece.picture;
  for (int y = -kPadding; y < from.height + kPadding; ++y) {
    // In a picture 8 high, row -1 is copied from row 7 for a tile and from row 0 for any other
    // piece.
    const int sourceY = piece.symbol.tile ? Wrapped(y, from.height) : std::clamp(y, 0, from.height - 1);
    for (int x = -kPadding; x < from.width + kPadding; ++x) {
      const int sourceX = piece.symbol.tile ? Wrapped(x, from.width) : std::clamp(x, 0, from.width - 1);
      page.pixels[static_cast<std::size_t>(place.y + y) * page.width + place.x + x] =
          from.pixels[static_cast<std::size_t>(sourceY) * from.width + sourceX];
    }
  }
}

}  // namespace

AtlasLayout LayOut(const std::vector<AtlasPiece>& pieces, int pageSize) {
  AtlasLayout layout;
  layout.placements.resize(pieces.size());
  // The families that wait, lowest first, each its pieces' rectangles.
  std::map<int, std::vector<stbrp_rect>> waiting;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Picture& picture = pieces[i].picture;
    // Refused before packing, because such a piece would never be placed and the loop below would
    // not end. On a page of 4096 the longest side allowed is 4092.
    if (picture.width + 2 * kPadding > pageSize || picture.height + 2 * kPadding > pageSize) {
      throw std::runtime_error(fmt::format("'{}' is larger than an atlas page", pieces[i].name));
    }
    // The rectangle's id is the piece's index, which leads back to its placement whatever order
    // the packer works in.
    waiting[pieces[i].family].push_back(
        {static_cast<int>(i), picture.width + 2 * kPadding, picture.height + 2 * kPadding, 0, 0, 0});
  }
  // With a node for each pixel of the page's width, the packer need not round widths up to save
  // nodes.
  std::vector<stbrp_node> nodes(pageSize);
  std::vector<stbrp_node> nodesBefore(pageSize);
  while (!waiting.empty()) {
    stbrp_context context;
    stbrp_init_target(&context, pageSize, pageSize, nodes.data(), static_cast<int>(nodes.size()));
    const int page = static_cast<int>(layout.pages.size());
    // The reference holds for this turn of the loop only, as the next page may move the vector's
    // contents.
    Picture& picture = layout.pages.emplace_back();
    const auto place = [&](std::vector<stbrp_rect>& rects) {
      for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        // The packer's corner is that of the padding: a rectangle at 0, 0 puts its piece at 2, 2.
        layout.placements[rect.id] = {page, rect.x + kPadding, rect.y + kPadding};
        picture.width = std::max(picture.width, rect.x + rect.w);
        picture.height = std::max(picture.height, rect.y + rect.h);
      }
      std::erase_if(rects, [](const stbrp_rect& rect) { return rect.was_packed != 0; });
    };
    bool placedAny = false;
    // Every waiting family is tried on each page, so a small later one may fill the room that a
    // larger one could not use.
    for (auto family = waiting.begin(); family != waiting.end();) {
      // The packer's state lies in the context and its nodes, which point at each other and into the context:
      // copied back to the same places, a family that does not wholly fit leaves the page as it was.
      const stbrp_context contextBefore = context;
      std::copy(nodes.begin(), nodes.end(), nodesBefore.begin());
      std::vector<stbrp_rect>& rects = family->second;
      // The result is 1 only when every rectangle was packed.
      if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1) {
        place(rects);
        placedAny = true;
        family = waiting.erase(family);
        continue;
      }
      context = contextBefore;
      std::copy(nodesBefore.begin(), nodesBefore.end(), nodes.begin());
      ++family;
    }
    // Each failed try was undone, so the page is still empty here. Every piece fits a page alone,
    // so at least one is placed and the loop moves on.
    if (!placedAny) {
      // The first family is larger than a page: what fits of it takes this one.
      auto& rects = waiting.begin()->second;
      stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
      place(rects);
      if (rects.empty()) waiting.erase(waiting.begin());
    }
    // The size is final only now; zero is a fully transparent pixel.
    picture.pixels.assign(static_cast<std::size_t>(picture.width) * picture.height, 0);
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    Blit(pieces[i], layout.placements[i], layout.pages[layout.placements[i].page]);
  }
  return layout;
}

void WriteAtlas(const std::vector<AtlasPiece>& pieces, const AtlasLayout& layout, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  // The index comes last, so that it never names pages that are not there.
  std::string index =
      "# page FILE WIDTH HEIGHT\n"
      "# sprite NAME PAGE X Y WIDTH HEIGHT (pixels) SIZE_X SIZE_Y PIVOT_X PIVOT_Y LEFT TOP RIGHT BOTTOM (art units)\n"
      "# NAME@DENSITY: the finer drawing of the sprite NAME, given before it\n";
  // Compressing a page takes a while: each has a thread of its own.
  std::vector<std::future<void>> writes;
  for (std::size_t page = 0; page < layout.pages.size(); ++page) {
    const Picture& picture = layout.pages[page];
    const std::filesystem::path file = folder / fmt::format("page_{}.png", page);
    // The picture may be captured by reference since `layout` outlives the threads, but `file`
    // ends with this turn of the loop and is copied.
    writes.push_back(std::async(std::launch::async, [&picture, file] {
      if (stbi_write_png(file.c_str(), picture.width, picture.height, 4, picture.pixels.data(), picture.width * 4) ==
          0) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
      }
    }));
    index += fmt::format("page {} {} {}\n", file.filename().string(), picture.width, picture.height);
  }
  // `get` throws again what its thread threw, so a failed page leaves the index unwritten.
  for (auto& write : writes) write.get();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const SvgSymbol& symbol = pieces[i].symbol;
    const Placement& place = layout.placements[i];
    // The pivot is the art's origin measured from the picture's corner: a viewBox from -16, -24
    // gives 16, 24. Subtracting from zero, unlike a minus sign, never prints "-0".
    index += fmt::format("sprite {} {} {} {} {} {} {} {} {} {} {} {} {} {}\n", pieces[i].name, place.page, place.x,
                         place.y, pieces[i].picture.width, pieces[i].picture.height, symbol.viewBox[2],
                         symbol.viewBox[3], 0.0F - symbol.viewBox[0], 0.0F - symbol.viewBox[1], symbol.slice[0],
                         symbol.slice[1], symbol.slice[2], symbol.slice[3]);
  }
  // Pages are numbered without gaps, so the first number with no file ends the search.
  for (std::size_t page = layout.pages.size();; ++page) {
    if (!std::filesystem::remove(folder / fmt::format("page_{}.png", page))) break;
  }
  fmt::output_file((folder / "index.txt").string()).print("{}", index);
}

}  // namespace orvell::atlas
