/*
 * Checks that the pause menu stops and silences a stage, and that each way out of it, by resuming,
 * going home or the ending, leaves the game running. pause() returns once the director has
 * stopped, so tests of the moments before that tap the button themselves and count the frames.
 */
#include "frontend/ending_scene.h"
#include "host/host_test.h"
#include "shell/hello_world.h"

namespace zibble {
namespace {

using namespace support;
using PauseMenu = HostTest;

constexpr const char* soundSwitch = "ui/ui_sound.png";
constexpr const char* mutedMark = "ui/ui_sound_off.png";
// At 60 frames a second this is about 0.43 s, less than the half second that pause() waits.
constexpr int popOutFrames = 26;

TEST_F(PauseMenu, StopsAndSilencesTheGameUntilItIsResumed) {
  for (const auto& device : {desktop::tablet, desktop::phone, desktop::phoneLow}) {
    play(1, {.device = device});
    pause();
    EXPECT_TRUE(gl_isSubMenu);
    EXPECT_TRUE(host().audio.musicPaused);
    EXPECT_EQ(host().audio.effectsVolume, 0);

    tap(resumeButton);
    EXPECT_FALSE(gl_isSubMenu);
    EXPECT_FALSE(host().director.isPaused());
    EXPECT_FALSE(host().audio.musicPaused);
    EXPECT_EQ(host().audio.effectsVolume, 1);
    EXPECT_FALSE(spriteShowing(homeButton));
  }
}

TEST_F(PauseMenu, TheSoundSwitchHoldsAfterResumingAndIsSavedOnTheWayHome) {
  play(1);
  pause();
  tap(soundSwitch);
  EXPECT_TRUE(spriteShowing(mutedMark));
  tap(resumeButton);
  EXPECT_TRUE(host().audio.musicPaused);
  EXPECT_EQ(host().audio.effectsVolume, 0);

  pause();
  EXPECT_TRUE(spriteShowing(mutedMark));
  tap(soundSwitch);
  // Switching the sound on brings the music back inside the menu, but the effects stay silent
  // while the game is paused.
  EXPECT_FALSE(host().audio.musicPaused);
  EXPECT_EQ(host().audio.effectsVolume, 0);

  // Off again before leaving, so the save must hold false.
  tap(soundSwitch);
  tap(homeButton);
  EXPECT_TRUE(findNode<HelloWorld>());
  EXPECT_FALSE(gl_isSubMenu);
  EXPECT_EQ(host().storage.files[saveFile], saveOf(1, false));
}

TEST_F(PauseMenu, LeavingItAtAnyMomentOfThePopOutLeavesTheGameRunning) {
  for (const char* button : {resumeButton, homeButton}) {
    // From the first frame in which the buttons have a size.
    for (int frames = 1; frames <= popOutFrames; ++frames) {
      SCOPED_TRACE(testing::Message() << button << " after " << frames);
      // Each count of frames gets a fresh stage, as the tap ends the menu either way.
      enterStage(1);
      tap(pauseButton);
      player().waitFrames(frames);
      tap(button);
      player().wait(1);
      EXPECT_FALSE(host().director.isPaused());
      EXPECT_FALSE(gl_isSubMenu);
      EXPECT_EQ(findNode<HelloWorld>() != nullptr, button == homeButton);
    }
  }
}

TEST_F(PauseMenu, PausingJustBeforeTheEndingNeitherFreezesNorSilencesIt) {
  play(lastStage);
  tap(pauseButton);
  // After 0.1 s the menu is still opening and its pause is yet to come. The ending takes over in
  // between, and must not be stopped by it.
  player().wait(0.1);
  gl_iMove_Scene = SceneRequest::Ending;
  player().wait(1);
  EXPECT_TRUE(findNode<EndingScene>());
  EXPECT_FALSE(host().director.isPaused());
  EXPECT_FALSE(host().director.isCrossFading());
  EXPECT_FALSE(host().audio.musicPaused);
}

// Under the address sanitizer this also shows that the first menu is no longer notified.
TEST_F(PauseMenu, WorksAgainInTheNextStage) {
  play(1, {.save = saveOf(2)});
  pause();
  tap(homeButton);
  // The save with a best of 2 is what lets the title start stage 2.
  ASSERT_TRUE(startStageFromTitle(player(), 2));
  pause();
  tap(resumeButton);
  EXPECT_FALSE(host().director.isPaused());
}

}  // namespace
}  // namespace zibble
