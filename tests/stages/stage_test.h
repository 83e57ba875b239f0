// The fixture of the stages' tests: a game with the scripted player at it.
#pragma once

#include "support/game_test.h"

namespace support {

class StageTest : public GameTest {
 protected:
  // Enters a stage, and has the scripted player play on until free play in that mission.
  void playTo(int stageNumber, int mission, const Start& start = {},
              zibble::ShaftStep step = zibble::ShaftStep::Digging) {
    enterStage(stageNumber, start, step);
    ASSERT_TRUE(
        scripted().playUntil([=] { return zibble::gl_iMission == mission && isFreePlay(); }));
  }

  static const zibble::StageLayer& stage() { return *stageShowing(); }
  static Vec2 onScreen(int object) { return centreOnScreen(stage().object(object)); }
};

}  // namespace support
