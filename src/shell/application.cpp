/*
 * Starts the game and passes the host's background and foreground events on to the director and
 * the music. The constructor clears the shared state, and launch then fills it with the screen's
 * measures and the saved progress before the root scene takes over.
 */
#include "shell/application.h"

#include "shell/data_control.h"
#include "shell/hello_world.h"
#include "shell/toolkit.h"

namespace zibble {
namespace {

constexpr double framesPerSecond = 60;
constexpr double musicVolume = 0.4;

}  // namespace

Application::Application() {
  resetGameState();
  GameInfo::shared().setdeviceType(DeviceType::Unknown);
}

Application::~Application() { audio().stopMusic(); }

void Application::launch() {
  gl_CurrLayer = RootState::LogoDue;
  auto root = HelloWorld::init();
  initGameData();
  director().replaceScene(std::move(root));
}

void Application::enterBackground() {
  director().pause();
  audio().pauseMusic();
}

void Application::enterForeground() {
  director().resume();
  // The flag is true while the sound is on, so a muted game stays without music.
  if (gl_isSoundOff) audio().resumeMusic();
}

void Application::initGameData() {
  director().setFrameInterval(1 / framesPerSecond);
  gl_WinSize = director().windowSize();
  gl_WinSizeInPixels = director().windowSizeInPixels();

  // Only a window of exactly 1024 by 768 counts as a tablet. On any other, 124 design units become
  // 62 points.
  const bool tablet = gl_WinSize == designScreen;
  GameInfo::shared().setdeviceType(tablet ? DeviceType::Tablet : DeviceType::Phone);
  // On a tablet the switch is not even tried, and the flag is false.
  isNotRetina = !tablet && !director().switchToHighResolution();

  seedRandomFromClock();
  // Loads the sound switch, so it has to come before the effects volume is applied.
  DataControl::shared().initData();
  audio().setMusicVolume(musicVolume);
  applyEffectsVolume();
}

}  // namespace zibble
