/*
 * Makes the two kinds of display, and saves a picture of either through the virtual `Capture`.
 */
#include "engine/platform/display.h"

#include "engine/platform/headless_display.h"
#include "engine/platform/window_display.h"
#include "engine/render/png_file.h"

namespace orvell {

std::unique_ptr<Display> Display::OpenWindow(const WindowOptions& options) {
  return std::make_unique<WindowDisplay>(options);
}

std::unique_ptr<Display> Display::Headless(int width, int height) {
  return std::make_unique<HeadlessDisplay>(width, height);
}

// The qualified name reaches the free function, which this member hides.
void Display::SavePng(const std::filesystem::path& path) { orvell::SavePng(Capture(), path); }

}  // namespace orvell
