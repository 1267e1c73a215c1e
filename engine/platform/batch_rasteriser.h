#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/letterbox.h"

namespace orvell {

class Textures;

/// Draws a draw list's batches with an SDL renderer, letterboxed in its target. It keeps a texture for each of
/// `Textures` and uploads one again only when its version has changed.
class BatchRasteriser {
 public:
  /// Does not own `renderer`, which must outlive it.
  explicit BatchRasteriser(SDL_Renderer* renderer) : renderer(renderer) {}
  BatchRasteriser(const BatchRasteriser&) = delete;
  BatchRasteriser& operator=(const BatchRasteriser&) = delete;
  ~BatchRasteriser();

  /// Clears the target and draws the list's built batches into it.
  void Draw(const DrawList& list, const Textures& textures, const Letterbox& letterbox);
  /// What is in the target now.
  Image Read() const;
  /// After the device lost its textures.
  void Forget();

  /// How many textures were uploaded so far.
  int Uploads() const { return uploads; }

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    std::uint64_t version = 0;
    int width = 0;
    int height = 0;
  };

  SDL_Texture* TextureOf(const Textures& textures, std::uint32_t id);
  /// Fills `vertices` with the triangles of `indices` into `placed`, cut to `clip` (pixels), the large ones into
  /// small pieces, three vertices a piece; `textureSize` is in texels.
  void ClipTriangles(std::span<const std::uint32_t> indices, const Bounds& clip, Vec2 textureSize);
  /// Adds the pieces of `triangle` that lie inside `cell`.
  void AddCut(const std::array<DrawVertex, 3>& triangle, const Bounds& cell);

  SDL_Renderer* renderer;
  std::vector<Uploaded> uploaded;  ///< By texture id, less one.
  std::vector<DrawVertex> placed;  ///< The list's vertices, their places in pixels of the target.
  std::array<std::vector<DrawVertex>, 2> clipping;
  std::vector<SDL_Vertex> vertices;
  int uploads = 0;
};

}  // namespace orvell
