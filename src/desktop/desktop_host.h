// The engine on a desktop: a window, sound, the asset and save folders, and the loop that runs a
// director in real time. Destroying the host leaves the running scene while all of these still
// work.
#pragma once

#include <filesystem>
#include <functional>

#include "desktop/fingers.h"
#include "desktop/mixer_audio.h"
#include "desktop/save_folder.h"
#include "desktop/window.h"

namespace desktop {

struct Settings {
  Device device = tablet;
  std::filesystem::path assets;
  std::filesystem::path saveFolder;
};

// What the game does when its window is minimised and restored.
struct Lifecycle {
  std::function<void()> enterBackground;
  std::function<void()> enterForeground;
};

class DesktopHost {
 public:
  // Throws std::runtime_error, with a line for the player, if the game can't start.
  DesktopHost(const Settings& settings, engine::System& system);

  // Returns when the window is closed or the program is asked to end.
  void run(const Lifecycle& lifecycle);

 private:
  void handle(const SDL_Event& event, const Lifecycle& lifecycle);
  void setMinimised(bool minimised, const Lifecycle& lifecycle);

  AssetFolder assets_;
  SaveFolder storage_;
  Window window_;
  MixerAudio audio_;
  engine::Director director_;
  Fingers fingers_{window_, director_.touches()};
  bool minimised_ = false;
  bool quitting_ = false;
};

}  // namespace desktop
