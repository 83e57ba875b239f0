// Draws every frame of a run in the desktop's window, without waiting for the display, and times
// it from the start of its step to the end of its drawing.
#pragma once

#include <chrono>
#include <cstdint>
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
  // Counts figures in steps of a fixed size, so that a run of any length takes the same memory,
  // which the figures for memory then don't see, and a median is known to half a step.
  class Histogram {
   public:
    Histogram(float step, float largest);
    void add(float figure);
    float median() const;
    long count() const { return count_; }

   private:
    float step_;
    std::vector<std::uint32_t> counts_;  // the last one also holds all that are larger
    long count_ = 0;
  };

  void finishFrame(HeadlessHost& host);

  RecordingSystem system_;
  desktop::AssetFolder assets_;
  desktop::Window window_;

  std::chrono::steady_clock::time_point frameStart_;
  Screen screen_ = Screen::Logo;
  // Without the scene changes
  Histogram milliseconds_{0.01F, 100};
  Histogram sharesOutsideSdl_{0.001F, 1};
  long slowFrames_ = 0;
  float worst_ = 0;
  std::string placeOfWorst_;
  float worstSceneChange_ = 0;
};

}  // namespace support
