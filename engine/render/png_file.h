#pragma once

#include <filesystem>

#include "engine/render/image.h"

namespace orvell {

/// These throw `std::runtime_error` when the file cannot be read or written.
Image LoadPng(const std::filesystem::path& path);
void SavePng(const Image& image, const std::filesystem::path& path);

}  // namespace orvell
