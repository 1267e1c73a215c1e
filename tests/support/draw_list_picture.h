#pragma once

#include <filesystem>

#include "engine/render/draw_list.h"
#include "engine/render/image.h"

namespace orvell {

/// What a built draw list shows, for a person to look at: every quadrilateral filled with its vertex colour (textures
/// are not sampled) and edged in ink, over the canvas at one pixel a canvas unit.
Image PictureOf(const DrawList& drawing);

/// An uncompressed PNG, which any viewer opens.
void SavePng(const Image& image, const std::filesystem::path& file);

}  // namespace orvell
