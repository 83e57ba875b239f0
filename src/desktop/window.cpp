#include "desktop/window.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "desktop/desktop_system.h"

namespace desktop {
namespace {

using engine::Size;
using engine::Vec2;

// Without a display SDL would fall back to a driver that shows nothing, unless it is told which
// ones to try.
Subsystem startVideo() {
  if (environment("SDL_VIDEODRIVER").empty()) {
    const char* drivers = environment("WAYLAND_DISPLAY").empty() ? "x11" : "x11,wayland";
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  return Subsystem(SDL_INIT_VIDEO);
}

SDL_Window* openWindow(const Subsystem& video, const Device& device) {
  if (!video.isRunning()) throw SdlError("There is no display to open a window on");
  SDL_Window* window =
      SDL_CreateWindow("Zibble", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       device.pixelWidth(), device.pixelHeight(), SDL_WINDOW_RESIZABLE);
  if (!window) throw SdlError("Could not open a window");
  SDL_StopTextInput();  // or an input method could take the space bar
  return window;
}

SDL_Renderer* openRenderer(SDL_Window* window, Pacing pacing) {
  // Naming a render driver in the environment would otherwise switch batching off.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE;
  if (pacing == Pacing::WaitForDisplay) flags |= SDL_RENDERER_PRESENTVSYNC;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer) throw SdlError("Could not draw in the window");
  return renderer;
}

Size sizeOf(int width, int height) {
  return {static_cast<double>(std::max(width, 1)), static_cast<double>(std::max(height, 1))};
}

// The largest rectangle of the picture's shape that fits, centred.
engine::Rect fitted(Size picture, Size room) {
  const Size size = picture * std::min(room.width / picture.width, room.height / picture.height);
  return {(room.width - size.width) / 2, (room.height - size.height) / 2, size.width, size.height};
}

SDL_Rect inWholePixels(engine::Rect rect) {
  const auto whole = [](double length) { return static_cast<int>(std::lround(length)); };
  return {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)};
}

}  // namespace

Window::Window(const Device& device, AssetFolder& assets, engine::System& system, Pacing pacing)
    : device_(device),
      video_(startVideo()),
      window_(openWindow(video_, device)),
      sdl_(openRenderer(window_.get(), pacing)),
      renderer_(*sdl_, device, assets, system) {}

void Window::show(engine::Director& director) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(sdl_.get(), &width, &height);
  const Size output = sizeOf(width, height);
  const bool resized = output != device_.pixels();
  if (resized && !canvas_) canvas_ = renderer_.makeCanvas();
  renderer_.drawFrame(director, resized ? canvas_.get() : nullptr);

  const Stopwatch stopwatch(timeInSdl_);
  if (resized) {
    const SDL_Rect place = inWholePixels(fitted(device_.pixels(), output));
    SDL_SetRenderTarget(sdl_.get(), nullptr);
    SDL_SetRenderDrawColor(sdl_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(sdl_.get());
    SDL_RenderCopy(sdl_.get(), canvas_.get(), nullptr, &place);
  }
  SDL_RenderPresent(sdl_.get());
  giveBackWhatScenesLeft(director);
}

// A scene that has gone has freed all its pictures. The heap would keep that memory for later, and
// the next scene's pictures seldom fit the holes, so it goes back to the system at once.
void Window::giveBackWhatScenesLeft(const engine::Director& director) {
  const bool oneLeft = director.runningScene() != shownScene_ || wasCrossFading_;
  shownScene_ = director.runningScene();
  wasCrossFading_ = director.isCrossFading();
  if (oneLeft && !wasCrossFading_) malloc_trim(0);
}

Size Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return sizeOf(width, height);
}

Vec2 Window::pointAt(Vec2 position) const {
  const engine::Rect game = fitted(device_.pixels(), size());
  return device_.display.points.at({std::clamp((position.x - game.x) / game.width, 0.0, 1.0),
                                    std::clamp(1 - (position.y - game.y) / game.height, 0.0, 1.0)});
}

}  // namespace desktop
