/*
 * Hooks into a host so that each frame it steps is also drawn in a window and timed. The time goes
 * into the histograms, or, where the frame changed the screen, into the worst scene change alone.
 * The printed medians and worst frame therefore leave such frames out.
 */
#include "support/frame_meter.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace support {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<float, std::milli>;

constexpr float slowFrame = 1000.0F / 60;

}  // namespace

FrameMeter::FrameMeter(const desktop::Device& device)
    : assets_(std::filesystem::path(ZIBBLE_ASSETS) / device.assetSet, system_),
      window_(device, assets_, system_, desktop::Pacing::FlatOut) {}

void FrameMeter::watch(HeadlessHost& host) {
  // The launch is a scene change too.
  window_.show(host.director);
  screen_ = screenShowing();
  host.beforeFrame.emplace_back([this] { frameStart_ = Clock::now(); });
  host.afterFrame.emplace_back([this, &host] { finishFrame(host); });
}

void FrameMeter::finishFrame(HeadlessHost& host) {
  // The window's figure is a running total, so the difference is what this frame added.
  const desktop::Seconds inSdlBefore = window_.timeInSdl();
  window_.show(host.director);
  // Measured before the events are pumped, which would otherwise count as frame time.
  const float taken = Milliseconds(Clock::now() - frameStart_).count();
  const float inSdl = Milliseconds(window_.timeInSdl() - inSdlBefore).count();
  SDL_PumpEvents();  // or the desktop would take the window for hung
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  const Screen screen = screenShowing();
  if (std::exchange(screen_, screen) != screen) {
    worstSceneChange_ = std::max(worstSceneChange_, taken);
    return;
  }
  milliseconds_.add(taken);
  sharesOutsideSdl_.add(1 - inSdl / taken);
  slowFrames_ += taken > slowFrame;
  if (taken > worst_) {
    worst_ = taken;
    placeOfWorst_ = nameOfScreen() + ", frame " + std::to_string(host.frames());
  }
}

void FrameMeter::printFigures() {
  if (milliseconds_.count() == 0) return;
  std::printf("median frame %.2f ms, %.1f%% outside SDL\n", milliseconds_.median(),
              100 * sharesOutsideSdl_.median());
  std::printf("worst frame %.2f ms (%s), %ld over 1/60 s; worst scene change %.2f ms\n", worst_,
              placeOfWorst_.c_str(), slowFrames_, worstSceneChange_);
}

FrameMeter::Histogram::Histogram(float step, float largest)
    : step_(step), counts_(static_cast<std::size_t>(largest / step) + 1) {}

void FrameMeter::Histogram::add(float figure) {
  // Converting a negative float to an unsigned type is undefined, hence the floor of zero.
  const auto place = static_cast<std::size_t>(std::max(figure, 0.0F) / step_);
  ++counts_[std::min(place, counts_.size() - 1)];
  ++count_;
}

float FrameMeter::Histogram::median() const {
  long seen = 0;
  for (std::size_t place = 0; place < counts_.size(); ++place) {
    seen += counts_[place];
    // With four figures the third decides, since twice two is not more than four. The middle of
    // its slot is returned: slot 1 with a step of 0.01 gives 0.015.
    if (2 * seen > count_) return (static_cast<float>(place) + 0.5F) * step_;
  }
  return 0;
}

}  // namespace support
