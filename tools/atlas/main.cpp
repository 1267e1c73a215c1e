// Draws every symbol of the art into atlas pages: `<path under art without .svg>/<id>` names each sprite. Only the
// files that changed since the last run are drawn again; the pages are packed afresh each time.

#include <fmt/core.h>
#include <stb_image.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "tools/atlas/atlas_pages.h"
#include "tools/atlas/rasteriser_pool.h"
#include "tools/atlas/svg_symbol.h"

namespace orvell::atlas {
namespace {

/// Rises whenever the maker draws differently, so that every file is drawn again.
constexpr int kDrawingVersion = 1;
/// Rises whenever the pages are packed differently, so that they are packed again.
constexpr int kPackingVersion = 3;
constexpr int kPageSize = 4096;
/// The art that a run draws among its crowds, which comes first so that it shares as few pages as it can; each file
/// of the art keeps to one page, so that an animation never changes page between its frames.
constexpr std::string_view kRunArt[] = {"enemies", "pickups", "effects", "weapons", "vehicles"};

std::string Read(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

void Write(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream stream(path, std::ios::binary);
  stream << text;
  if (!stream) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

std::string StampOf(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ULL;  // 64-bit FNV-1a.
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return fmt::format("{} {:016x}\n", kDrawingVersion, hash);
}

Picture Load(const std::filesystem::path& path) {
  int width = 0;
  int height = 0;
  int channels = 0;
  unsigned char* bytes = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (bytes == nullptr) throw std::runtime_error(fmt::format("cannot read {}", path.string()));
  Picture picture{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
  std::memcpy(picture.pixels.data(), bytes, picture.pixels.size() * 4);
  stbi_image_free(bytes);
  return picture;
}

struct ArtFile {
  std::string name;  ///< The path under the art folder, without `.svg`.
  std::filesystem::path source;
  std::string text;
  std::vector<SvgSymbol> symbols;
};

std::vector<ArtFile> FindArt(const std::filesystem::path& art) {
  std::vector<ArtFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(art)) {
    if (entry.path().extension() != ".svg") continue;
    ArtFile& file = files.emplace_back();
    file.name = entry.path().lexically_relative(art).replace_extension().generic_string();
    file.source = entry.path();
    file.text = Read(entry.path());
    file.symbols = FindSymbols(file.text, entry.path().string());
  }
  std::ranges::sort(files, {}, &ArtFile::name);
  return files;
}

/// Where the file's pieces come in the packing: the run's art first, then the rest, each in the order of names, and
/// the finer drawings last, apart from the pages that a run draws from.
int FamilyOf(const std::vector<ArtFile>& files, std::size_t file, const SvgSymbol& symbol) {
  const auto ofTheRun = [](const std::string& name) {
    const std::string_view top = std::string_view(name).substr(0, name.find('/'));
    return std::ranges::find(kRunArt, top) != std::end(kRunArt);
  };
  const int count = static_cast<int>(files.size());
  if (symbol.isLargeDrawing) return static_cast<int>(file) + 2 * count;
  return static_cast<int>(file) + (ofTheRun(files[file].name) ? 0 : count);
}

int Run(int argc, char** argv) {
  std::filesystem::path art;
  std::filesystem::path cache;
  std::filesystem::path out;
  std::string rasteriser = "rsvg-convert";
  int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  CLI::App app("Draws the art's symbols into atlas pages.");
  app.add_option("--art", art, "The art folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("--cache", cache, "Where the drawings of each file are kept between runs")->required();
  app.add_option("--out", out, "Where the pages and their index go")->required();
  app.add_option("--rasteriser", rasteriser, "The SVG rasteriser");
  app.add_option("--jobs", jobs, "How many rasterisers run at once")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  const std::vector<ArtFile> files = FindArt(art);
  RasteriserPool pool(rasteriser, jobs);
  std::vector<std::pair<std::filesystem::path, std::string>> stamps;
  for (const ArtFile& file : files) {
    const std::filesystem::path stamp = cache / (file.name + ".stamp");
    const std::string wanted = StampOf(file.text);
    if (std::filesystem::exists(stamp) && Read(stamp) == wanted) continue;
    const std::filesystem::path folder = cache / file.name;
    std::filesystem::remove_all(folder);
    for (const SvgSymbol& symbol : file.symbols) {
      const std::filesystem::path document = folder / (symbol.DrawingName() + ".svg");
      Write(document, SymbolDocument(file.text, symbol));
      pool.Add(document, folder / (symbol.DrawingName() + ".png"));
    }
    stamps.emplace_back(stamp, wanted);
  }
  pool.Finish();
  for (const auto& [stamp, text] : stamps) Write(stamp, text);

  // The pages depend on nothing but the files' stamps and names.
  std::string together = fmt::format("packing {}\n", kPackingVersion);
  for (const ArtFile& file : files) together += file.name + " " + StampOf(file.text);
  const std::filesystem::path atlasStamp = cache / "atlas.stamp";
  if (stamps.empty() && std::filesystem::exists(out / "index.txt") && std::filesystem::exists(atlasStamp) &&
      Read(atlasStamp) == StampOf(together)) {
    std::filesystem::last_write_time(out / "index.txt", std::filesystem::file_time_type::clock::now());  // Up to date.
    return 0;
  }

  std::vector<AtlasPiece> pieces;
  for (std::size_t index = 0; index < files.size(); ++index) {
    const ArtFile& file = files[index];
    for (const SvgSymbol& symbol : file.symbols) {
      Picture picture = Load(cache / file.name / (symbol.DrawingName() + ".png"));
      if (picture.width != symbol.PixelWidth() || picture.height != symbol.PixelHeight()) {
        throw std::runtime_error(fmt::format("{}: '{}' was drawn {}x{} pixels, not {}x{}", file.source.string(),
                                             symbol.DrawingName(), picture.width, picture.height, symbol.PixelWidth(),
                                             symbol.PixelHeight()));
      }
      pieces.push_back(
          {file.name + "/" + symbol.DrawingName(), symbol, std::move(picture), FamilyOf(files, index, symbol)});
    }
  }
  WriteAtlas(pieces, LayOut(pieces, kPageSize), out);
  Write(atlasStamp, StampOf(together));
  return 0;
}

}  // namespace
}  // namespace orvell::atlas

int main(int argc, char** argv) {
  try {
    return orvell::atlas::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "orvell-atlas-maker: " << error.what() << "\n";
    return 1;
  }
}
