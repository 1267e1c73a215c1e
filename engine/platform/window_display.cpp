#include "engine/platform/window_display.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/textures.h"

namespace orvell {

WindowDisplay::WindowDisplay(const WindowOptions& options) {
  // SDL turns SIGINT and SIGTERM into a quit event, which `PumpEvents` notes.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(fmt::format("cannot open a window, as no display can be reached: {}", SDL_GetError()));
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
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
  DrawList::Current().SetPixelsPerCanvasUnit(Fit().scale);
}

void WindowDisplay::Handle(const SDL_Event& event) {
  Input& input = Input::Current();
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
        input.SetBackHeld(event.type == SDL_KEYDOWN);
      }
      break;
    // Touches also arrive as mouse events, which are left out so that each counts once.
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        mouseDown = true;
        input.Press(0, CanvasOfPoint(event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown) {
        input.Move(0, CanvasOfPoint(event.motion.x, event.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && mouseDown) {
        mouseDown = false;
        input.Release(0, CanvasOfPoint(event.button.x, event.button.y));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A touch's place is a share of the window.
      const Vec2 at = Fit().ToCanvas(Vec2(event.tfinger.x, event.tfinger.y) * PixelSize());
      const int finger = FingerOf(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) input.Press(finger, at);
      if (event.type == SDL_FINGERMOTION) input.Move(finger, at);
      if (event.type == SDL_FINGERUP) {
        input.Release(finger, at);
        fingers[finger - 1] = 0;
      }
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
      focused = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised = false;
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quitRequested = true;
      break;
    default:
      return;
  }
  UpdatePause();
}

void WindowDisplay::UpdatePause() {
  const bool wanted = !focused || minimised;
  if (wanted == pausing) return;
  pausing = wanted;
  if (pausing) {
    Application::Pause();
  } else if (Application::IsPaused()) {
    Application::Resume();
  }
}

Vec2 WindowDisplay::CanvasOfPoint(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const Vec2 pixelsPerPoint = PixelSize() / Vec2(std::max(width, 1), std::max(height, 1));
  return Fit().ToCanvas(Vec2(x, y) * pixelsPerPoint);
}

int WindowDisplay::FingerOf(SDL_FingerID id) {
  auto found = std::ranges::find(fingers, id);
  if (found == fingers.end()) found = std::ranges::find(fingers, 0);
  if (found == fingers.end()) found = fingers.insert(fingers.end(), 0);
  *found = id;
  return static_cast<int>(found - fingers.begin()) + 1;
}

void WindowDisplay::Present() {
  rasteriser->Draw(DrawList::Current(), Textures::Current(), Fit());
  SDL_RenderPresent(renderer);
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
