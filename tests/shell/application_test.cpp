/*
 * Checks what the application settles outside the stages: the device model worked out from the
 * display, the stop and return of time and sound around the background, and which requests the
 * root scene leaves alone. Each case launches a game of its own.
 */
#include "shell/hello_world.h"
#include "support/game_test.h"
#include "support/menu_player.h"

namespace zibble {
namespace {

using namespace support;
using StartUp = GameTest;

TEST_F(StartUp, WorksOutTheDevice) {
  // The last two cases lie on either side of the limit: 1024 by 768 points is a tablet, and one
  // point less in height makes a phone.
  const struct {
    desktop::Device device;
    DeviceType type;
    bool halfSizeArt;
    double pixelsPerPoint;
  } cases[] = {
      {desktop::tablet, DeviceType::Tablet, false, 1},
      {desktop::phone, DeviceType::Phone, false, 2},
      {desktop::phoneLow, DeviceType::Phone, true, 1},
      {{"fine tablet", {{1024, 768}, true}, "full"}, DeviceType::Tablet, false, 1},
      {{"short tablet", {{1024, 767}, true}, "full"}, DeviceType::Phone, false, 2},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.device.name);
    launch({.device = expected.device});
    EXPECT_EQ(gl_WinSize, expected.device.display.points);
    EXPECT_EQ(GameInfo::shared().getdeviceType(), expected.type);
    EXPECT_EQ(isNotRetina, expected.halfSizeArt);
    EXPECT_EQ(director().pixelsPerPoint(), expected.pixelsPerPoint);
  }
}

TEST_F(StartUp, TheBackgroundStopsTimeAndOnlyASoundThatIsOnComesBack) {
  for (const bool soundOn : {true, false}) {
    launch({.save = saveOf(1, soundOn)});
    game().application.enterBackground();
    // These five seconds must not count towards the title, which appears after 3.1 s in the
    // foreground.
    player().wait(5);
    EXPECT_FALSE(spriteShowing(menu::title));
    game().application.enterForeground();
    player().wait(3.1);
    EXPECT_TRUE(spriteShowing(menu::title));

    game().application.enterBackground();
    EXPECT_TRUE(host().audio.musicPaused);
    game().application.enterForeground();
    // A sound that the player had switched off must stay off on return. The music volume is the
    // same either way; only the pause differs.
    EXPECT_EQ(host().audio.musicPaused, !soundOn);
    EXPECT_EQ(host().audio.musicVolume, 0.4);
    EXPECT_EQ(host().audio.effectsVolume, soundOn ? 1 : 0);
  }
}

TEST_F(StartUp, TheRootSceneLeavesOtherScenesRequestsPending) {
  launch();
  for (const SceneRequest request : {SceneRequest::Finished, SceneRequest::Ending}) {
    gl_iMove_Scene = request;
    player().waitFrames(2);
    EXPECT_EQ(gl_iMove_Scene, request);
    EXPECT_TRUE(findNode<HelloWorld>());
  }
}

}  // namespace
}  // namespace zibble
