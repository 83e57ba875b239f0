// Says how many fixed steps the game owes, so that it runs at one pace on every display.
#pragma once

#include <chrono>

namespace desktop {

class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;

  // After a longer stall the game goes on from where it was, and doesn't rush to catch up.
  static constexpr int mostStepsAtOnce = 6;

  FrameClock(double stepSeconds, Clock::time_point start)
      : step_(std::chrono::round<Clock::duration>(std::chrono::duration<double>(stepSeconds))),
        nextStep_(start) {}

  Clock::time_point nextStep() const { return nextStep_; }

  int takeStepsDue(Clock::time_point now) {
    if (now < nextStep_) return 0;
    const auto due = 1 + (now - nextStep_) / step_;
    nextStep_ += due * step_;
    return due < mostStepsAtOnce ? static_cast<int>(due) : mostStepsAtOnce;
  }

 private:
  Clock::duration step_;
  Clock::time_point nextStep_;
};

}  // namespace desktop
