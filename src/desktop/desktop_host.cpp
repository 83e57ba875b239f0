/*
 * Runs the game in real time: each turn of the loop sleeps until a step is due, handles the
 * waiting events, takes the steps that the clock owes and draws once. While the window is
 * minimised it neither steps nor draws. Events set the two flags that steer the loop.
 */
#include "desktop/desktop_host.h"

#include <thread>

#include "desktop/frame_clock.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::milliseconds napWhileMinimised{50};

fs::path requireAssets(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    throw std::runtime_error("There is no assets folder at " + folder.string());
  }
  // is_empty returns false when it fails, so the error is checked as well.
  if (fs::is_empty(folder, error) || error) {
    throw std::runtime_error("There are no assets in " + folder.string());
  }
  return folder;
}

}  // namespace

DesktopHost::DesktopHost(const Settings& settings, engine::System& system)
    : assets_(requireAssets(settings.assets), system),
      storage_(settings.saveFolder),
      window_(settings.device, assets_, system),
      audio_(assets_, system),
      director_({settings.device.display, assets_, storage_, audio_, system}) {}

void DesktopHost::run(const Lifecycle& lifecycle) {
  FrameClock clock(director_.frameInterval(), FrameClock::Clock::now());
  while (!quitting_) {
    std::this_thread::sleep_until(clock.nextStep());
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, lifecycle);
    // The steps are claimed even when minimised, which moves the clock on; otherwise that time
    // would be owed on return.
    const int steps = clock.takeStepsDue(FrameClock::Clock::now());
    if (minimised_) {
      std::this_thread::sleep_for(napWhileMinimised);
      continue;
    }
    for (int step = 0; step < steps; ++step) director_.step();
    window_.show(director_);
  }
}

void DesktopHost::handle(const SDL_Event& event, const Lifecycle& lifecycle) {
  // SDL turns Ctrl-C and SIGTERM into this event too.
  if (event.type == SDL_QUIT) quitting_ = true;
  if (!minimised_) fingers_.handle(event);
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: fingers_.liftAll(); break;
    case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true, lifecycle); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: setMinimised(false, lifecycle); break;
    default: break;
  }
}

void DesktopHost::setMinimised(bool minimised, const Lifecycle& lifecycle) {
  // A window can be maximised without having been minimised, and then enterForeground must not
  // run.
  if (minimised == minimised_) return;
  minimised_ = minimised;
  if (minimised) {
    // Fingers get no events while minimised, so one still down would miss its release.
    fingers_.liftAll();
    lifecycle.enterBackground();
  } else {
    lifecycle.enterForeground();
  }
}

}  // namespace desktop
