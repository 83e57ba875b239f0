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
  const desktop::Seconds inSdlBefore = window_.timeInSdl();
  window_.show(host.director);
  const float taken = Milliseconds(Clock::now() - frameStart_).count();
  const float inSdl = Milliseconds(window_.timeInSdl() - inSdlBefore).count();
  SDL_PumpEvents();  // or the desktop would take the window for hung
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

  const Screen screen = screenShowing();
  if (std::exchange(screen_, screen) != screen) {
    worstSceneChange_ = std::max(worstSceneChange_, taken);
    return;
  }
  frames_.push_back({taken, 1 - inSdl / taken});
  if (taken > worst_) {
    worst_ = taken;
    placeOfWorst_ = nameOfScreen() + ", frame " + std::to_string(host.frames());
  }
}

void FrameMeter::printFigures() {
  if (frames_.empty()) return;
  const auto median = [this](float Frame::*figure) {
    const auto middle = frames_.begin() + std::ssize(frames_) / 2;
    std::ranges::nth_element(frames_, middle, {}, figure);
    return (*middle).*figure;
  };
  const auto slow = std::ranges::count_if(
      frames_, [](const Frame& frame) { return frame.milliseconds > slowFrame; });
  std::printf("median frame %.2f ms, %.1f%% outside SDL\n", median(&Frame::milliseconds),
              100 * median(&Frame::shareOutsideSdl));
  std::printf("worst frame %.2f ms (%s), %td over 1/60 s; worst scene change %.2f ms\n", worst_,
              placeOfWorst_.c_str(), slow, worstSceneChange_);
}

}  // namespace support
