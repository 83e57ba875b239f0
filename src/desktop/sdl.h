// Ownership for the objects and subsystems of SDL.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace desktop {

template <auto release>
struct Releaser {
  void operator()(auto* object) const { release(object); }
};

// An object of a C library, and the function that frees it.
template <typename T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// Something that the program can't start without has failed; SDL says why.
class SdlError : public std::runtime_error {
 public:
  explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

// Keeps a subsystem running, if it can be started.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), running_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
  }

  bool isRunning() const { return running_; }

 private:
  Uint32 flag_;
  bool running_;
};

}  // namespace desktop
