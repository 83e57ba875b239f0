// The fixture of the tests of the stage host and its overlays.
#pragma once

#include <string_view>

#include "support/game_test.h"
#include "support/menu_player.h"

namespace support {

inline constexpr const char* pauseButton = "ui/ui_pause.png";
inline constexpr const char* resumeButton = "ui/ui_resume.png";
inline constexpr const char* homeButton = "zibbleroom/zr_home.png";

class HostTest : public GameTest {
 protected:
  // Enters a stage and lets its opening event end.
  void play(int stage, const Start& start = {},
            zibble::ShaftStep step = zibble::ShaftStep::Digging) {
    using namespace zibble;
    enterStage(stage, start, step);
    ASSERT_TRUE(player().waitUntil(
        [] { return gl_iBgScroll_Mode == Mode::FreePlay && !gl_isBgMove && !isHeroAc_ing; }));
  }

  void tap(std::string_view picture) { tapPicture(player(), picture); }

  void pause() {
    tap(pauseButton);
    player().wait(0.5);
    ASSERT_TRUE(host().director.isPaused());
  }
};

}  // namespace support
