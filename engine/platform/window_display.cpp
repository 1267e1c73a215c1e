#include "engine/platform/window_display.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "engine/render/draw_list.h"
#include "engine/render/textures.h"

namespace orvell {
namespace {

/// Milliseconds that a window which cannot be seen waits for an event before the next frame: the game goes on at
/// ten frames a second, paused, and takes next to nothing.
constexpr int kUnseenWaitMilliseconds = 100;
/// Frames a second when the display does not tell its refresh rate.
constexpr int kFallbackRefreshRate = 60;

}  // namespace

WindowDisplay::WindowDisplay(const WindowOptions& options) {
  // SDL turns SIGINT and SIGTERM into a quit event, which `PumpEvents` notes.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(fmt::format("cannot open a window, as no display can be reached: {}", SDL_GetError()));
  }
  // With no display SDL falls back to drawing nowhere, unless that was asked for by name.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open a window, as no display can be reached: set DISPLAY or WAYLAND_DISPLAY");
  }
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window != nullptr) {
    const Uint32 sync = options.verticalSync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer == nullptr) {
    const std::string error = SDL_GetError();
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(fmt::format("cannot open a window: {}", error));
  }
  rasteriser = std::make_unique<BatchRasteriser>(renderer);
}

WindowDisplay::~WindowDisplay() {
  rasteriser.reset();
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void WindowDisplay::PumpEvents() {
  input.BeginPump(Fit());
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
  DrawList::Current().SetPixelsPerCanvasUnit(Fit().scale);
}

void WindowDisplay::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quitRequested = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
        input.BackKey(event.type == SDL_KEYDOWN);
      }
      break;
    // Touches also arrive as mouse events, which are left out so that each counts once.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        input.MouseButton(event.type == SDL_MOUSEBUTTONDOWN, PixelsOfPoint(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) input.MouseMoved(PixelsOfPoint(event.motion.x, event.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const auto touch = event.type == SDL_FINGERDOWN     ? WindowInput::Touch::Down
                         : event.type == SDL_FINGERMOTION ? WindowInput::Touch::Moved
                                                          : WindowInput::Touch::Up;
      // A touch's place is a share of the window.
      input.Finger(touch, event.tfinger.fingerId, Vec2(event.tfinger.x, event.tfinger.y) * PixelSize());
      break;
    }
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      rasteriser->Forget();
      break;
    default:
      break;
  }
}

void WindowDisplay::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      input.Focus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
      break;
    // A window taken off the screen, as a window manager does on minimising, counts as minimised.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      input.Minimise(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      input.Minimise(false);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quitRequested = true;
      break;
    default:
      break;
  }
}

Vec2 WindowDisplay::PixelsOfPoint(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  return Vec2(x, y) * PixelSize() / Vec2(std::max(width, 1), std::max(height, 1));
}

void WindowDisplay::Present() {
  if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) {
    // The event, if one comes, stays queued for the next pump.
    SDL_WaitEventTimeout(nullptr, kUnseenWaitMilliseconds);
    nextPresent = {};
    return;
  }
  rasteriser->Draw(DrawList::Current(), Textures::Current(), Fit());
  SDL_RenderPresent(renderer);
  WaitForRefresh();
}

void WindowDisplay::WaitForRefresh() {
  // Vertical sync, where the driver has it, has already held the frame back and no time is left to wait; without
  // it, as on a virtual display or a software renderer, the frame sleeps out the rest of the display's refresh.
  SDL_DisplayMode mode{};
  const int rate =
      SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : kFallbackRefreshRate;
  const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::seconds(1)) / rate;
  const auto now = std::chrono::steady_clock::now();
  // A frame that ran late starts the count afresh, rather than hurrying the next ones to catch up.
  nextPresent = nextPresent + period < now ? now : nextPresent + period;
  std::this_thread::sleep_until(nextPresent);
}

Image WindowDisplay::Capture() {
  // What was shown is gone from the back buffer: draw it again.
  rasteriser->Draw(DrawList::Current(), Textures::Current(), Fit());
  return rasteriser->Read();
}

Vec2 WindowDisplay::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  return {width, height};
}

}  // namespace orvell
