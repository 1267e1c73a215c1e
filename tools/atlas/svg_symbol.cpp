/*
 * Finds the symbols of an SVG text by plain string search and makes a document of its own for
 * each, ready to be rasterised. `FindSymbols` reads and checks the attributes of each opening tag,
 * and gives two entries for a symbol that asks for a finer drawing. `SymbolDocument` takes the
 * same text with one of those entries and keeps the whole body, so that what a symbol refers to
 * elsewhere in the file is still found.
 */
#include "tools/atlas/svg_symbol.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace orvell::atlas {
namespace {

using Attributes = std::map<std::string, std::string, std::less<>>;

/// The `name="value"` pairs of a tag (single quotes too). What cannot be read as such ends the list.
Attributes AttributesOf(std::string_view tag) {
  Attributes attributes;
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  // A tag with no space has no attributes, and the loop is not entered.
  std::size_t at = tag.find_first_of(" \t\n\r");  // Past the element's name.
  while (at < tag.size()) {
    while (at < tag.size() && isSpace(tag[at])) ++at;
    const std::size_t equals = tag.find('=', at);
    if (equals == std::string_view::npos) break;
    std::string_view name = tag.substr(at, equals - at);
    while (!name.empty() && isSpace(name.back())) name.remove_suffix(1);
    std::size_t open = equals + 1;
    while (open < tag.size() && isSpace(tag[open])) ++open;
    if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) break;
    // The value ends at the same kind of quote that opened it, so an apostrophe may stand inside
    // double quotes.
    const std::size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) break;
    // A name given twice keeps its last value.
    attributes[std::string(name)] = std::string(tag.substr(open + 1, close - open - 1));
    at = close + 1;
  }
  return attributes;
}

std::vector<float> NumbersOf(const std::string& text) {
  std::string spaced = text;
  std::ranges::replace(spaced, ',', ' ');
  std::istringstream stream(spaced);
  std::vector<float> numbers;
  for (float number = 0; stream >> number;) numbers.push_back(number);
  // Reading that stopped before the end met something that is no number: "32 units" yields nothing
  // rather than 32, and so fails the count in `Exactly`.
  if (!stream.eof()) numbers.clear();
  return numbers;
}

// The attribute must be there, which callers check first. `fail` must throw, or a longer list
// would be copied past the end of the array.
template <std::size_t count>
std::array<float, count> Exactly(const Attributes& attributes, std::string_view name, const auto& fail) {
  const std::vector<float> numbers = NumbersOf(attributes.find(name)->second);
  if (numbers.size() != count) fail(fmt::format("'{}' must hold {} numbers", name, count));
  std::array<float, count> result{};
  std::ranges::copy(numbers, result.begin());
  return result;
}

std::string Number(float value) { return fmt::format("{}", value); }

}  // namespace

// Rounded to the nearest pixel and never 0: a width of 10.4 at density 2 gives 21, and 0.2 at
// density 1 gives 1. The atlas maker refuses a drawing of any other size.
int SvgSymbol::PixelWidth() const { return std::max(1, static_cast<int>(std::lround(viewBox[2] * density))); }
int SvgSymbol::PixelHeight() const { return std::max(1, static_cast<int>(std::lround(viewBox[3] * density))); }

// A finer drawing of "hero" at density 4 is "hero@4", so the two do not share a file, while `id`
// still names the symbol in the SVG.
std::string SvgSymbol::DrawingName() const { return isLargeDrawing ? fmt::format("{}@{}", id, density) : id; }

std::vector<SvgSymbol> FindSymbols(std::string_view svg, std::string_view fileName) {
  std::vector<SvgSymbol> symbols;
  for (std::size_t start = svg.find("<symbol"); start != std::string_view::npos;
       start = svg.find("<symbol", start + 1)) {
    const std::size_t end = svg.find('>', start);
    // Lines count from 1, by the line breaks before the tag.
    const auto line = std::ranges::count(svg.substr(0, start), '\n') + 1;
    const auto fail = [&](const std::string& what) {
      throw std::runtime_error(fmt::format("{}:{}: {}", fileName, line, what));
    };
    if (end == std::string_view::npos) fail("the symbol is not closed");
    const Attributes attributes = AttributesOf(svg.substr(start, end - start));
    SvgSymbol symbol;
    if (!attributes.contains("id")) fail("a symbol needs an id");
    symbol.id = attributes.at("id");
    if (!attributes.contains("viewBox")) fail(fmt::format("'{}' needs a viewBox", symbol.id));
    symbol.viewBox = Exactly<4>(attributes, "viewBox", fail);
    if (symbol.viewBox[2] <= 0 || symbol.viewBox[3] <= 0) fail(fmt::format("'{}' has an empty viewBox", symbol.id));
    if (attributes.contains("data-density")) {
      const float density = Exactly<1>(attributes, "data-density", fail)[0];
      if (density < 1 || density != std::floor(density)) fail("'data-density' must be a whole number of pixels");
      symbol.density = static_cast<int>(density);
    }
    // Read after `data-density`, which it is compared with: beside a density of 2, a large density
    // of 2 is refused and 4 is taken.
    if (attributes.contains("data-large-density")) {
      const float large = Exactly<1>(attributes, "data-large-density", fail)[0];
      if (large <= static_cast<float>(symbol.density) || large != std::floor(large)) {
        fail("'data-large-density' must be a whole number of pixels, above the symbol's density");
      }
      symbol.largeDensity = static_cast<int>(large);
    }
    if (attributes.contains("data-slice")) symbol.slice = Exactly<4>(attributes, "data-slice", fail);
    // The borders run left, top, right, bottom, so 0 and 2 share the width, 1 and 3 the height.
    // They may just meet: 8 and 8 fit a width of 16.
    if (symbol.slice[0] + symbol.slice[2] > symbol.viewBox[2] ||
        symbol.slice[1] + symbol.slice[3] > symbol.viewBox[3] ||
        std::ranges::any_of(symbol.slice, [](float border) { return border < 0; })) {
      fail(fmt::format("the borders of '{}' do not fit inside it", symbol.id));
    }
    // Any value but "false" makes a tile, even an empty one.
    symbol.tile = attributes.contains("data-tile") && attributes.at("data-tile") != "false";
    // This must come before either entry is added, as a finer drawing has the same id as its
    // symbol.
    if (std::ranges::any_of(symbols, [&](const SvgSymbol& other) { return other.id == symbol.id; })) {
      fail(fmt::format("'{}' is given twice", symbol.id));
    }
    if (symbol.largeDensity > 0) {
      // Copied before `symbol` is moved from. The plain symbol goes first, as the atlas index
      // promises that a finer drawing follows its sprite.
      SvgSymbol large = symbol;
      large.density = symbol.largeDensity;
      large.isLargeDrawing = true;
      symbols.push_back(std::move(symbol));
      symbols.push_back(std::move(large));
    } else {
      symbols.push_back(std::move(symbol));
    }
  }
  return symbols;
}

std::string SymbolDocument(std::string_view svg, const SvgSymbol& symbol) {
  // The root's own attributes (namespaces, inherited styles) stay; its size becomes the symbol's.
  const std::size_t rootStart = svg.find("<svg");
  // With no root found, this search starts past the end and finds nothing either, so one test
  // below covers both.
  const std::size_t rootEnd = svg.find('>', rootStart);
  const std::size_t close = svg.rfind("</svg>");
  if (rootStart == std::string_view::npos || rootEnd == std::string_view::npos || close == std::string_view::npos ||
      close < rootEnd) {
    throw std::runtime_error("the file has no <svg> root");
  }
  Attributes root = AttributesOf(svg.substr(rootStart, rootEnd - rootStart));
  // These are written anew below, and an attribute given twice would not be well-formed XML.
  for (const char* replaced : {"width", "height", "viewBox", "preserveAspectRatio"}) root.erase(replaced);
  // Namespaces that the file declares itself are kept; the second is needed by the `xlink:href`
  // below.
  root.try_emplace("xmlns", "http://www.w3.org/2000/svg");
  root.try_emplace("xmlns:xlink", "http://www.w3.org/1999/xlink");
  const auto [x, y, width, height] = symbol.viewBox;
  std::string document = "<svg";
  for (const auto& [name, value] : root) document += fmt::format(" {}=\"{}\"", name, value);
  // Rounding to whole pixels can change the proportions slightly, as when 10.4 by 10 becomes 10 by
  // 10. With "none" the drawing stretches to fill the picture instead of leaving a strip at an
  // edge.
  document +=
      fmt::format(" width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\" preserveAspectRatio=\"none\">",
                  symbol.PixelWidth(), symbol.PixelHeight(), Number(x), Number(y), Number(width), Number(height));
  document += svg.substr(rootEnd + 1, close - rootEnd - 1);
  // A symbol draws nothing until it is used. Placed at the viewBox's corner with its size, it
  // covers the picture exactly; both forms of `href` are given for rasterisers that know only one.
  document += fmt::format("<use href=\"#{0}\" xlink:href=\"#{0}\" x=\"{1}\" y=\"{2}\" width=\"{3}\" height=\"{4}\"/>",
                          symbol.id, Number(x), Number(y), Number(width), Number(height));
  return document + "</svg>\n";
}

}  // namespace orvell::atlas
