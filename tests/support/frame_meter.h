// Draws every frame of a run in the desktop's window, without waiting for the display, and times
// it from the start of its step to the end of its drawing.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "desktop/window.h"
#include "support/headless_host.h"
#include "support/sight.h"

namespace support {

class FrameMeter {
 public:
  // Throws if there is no display. The meter must outlive the hosts that it watches.
  explicit FrameMeter(const desktop::Device& device);

  void watch(HeadlessHost& host);
  // Those that could not be decoded.
  const std::set<std::string>& unusableAssets() const { return assets_.unusable(); }
  void printFigures();

 private:
  struct Frame {
    float milliseconds;
    float shareOutsideSdl;
  };

  void finishFrame(HeadlessHost& host);

  RecordingSystem system_;
  desktop::AssetFolder assets_;
  desktop::Window window_;

  std::chrono::steady_clock::time_point frameStart_;
  Screen screen_ = Screen::Logo;
  std::vector<Frame> frames_;  // without the scene changes
  float worst_ = 0;
  std::string placeOfWorst_;
  float worstSceneChange_ = 0;
};

}  // namespace support
