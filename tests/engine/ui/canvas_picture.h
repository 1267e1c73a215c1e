#pragma once

#include <filesystem>

#include "engine/core/color.h"
#include "engine/render/image.h"

namespace orvell::ui {

/// The draw list's built batches painted in software, at so many pixels a canvas unit, over a colour.
orvell::Image PaintDrawList(float pixelsPerUnit, Color background);
void SavePng(const orvell::Image& image, const std::filesystem::path& file);
Color PixelAt(const orvell::Image& image, int x, int y);

/// Art in the manner of the interface kit, at two pixels an art unit: a rounded box of `size` art units with a
/// 4-unit ink outline, filled with `face` above `lip` units from its bottom and with `shade` below.
orvell::Image RoundedBox(int size, float radius, Color face, Color shade, float lip);

}  // namespace orvell::ui
