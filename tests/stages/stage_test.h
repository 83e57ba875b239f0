// The fixture of the stages' tests: a game with the scripted player at it.
#pragma once

#include "support/game_test.h"
#include "support/scripted_player.h"

namespace support {

class StageTest : public GameTest {
 protected:
  // Enters a stage, and has the scripted player play on until free play in that mission.
  void playTo(int stageNumber, int mission, const Start& start = {},
              zibble::ShaftStep step = zibble::ShaftStep::Digging) {
    enterStage(stageNumber, start, step);
    script_.emplace(host());
    ASSERT_TRUE(script().playUntil([=] { return zibble::gl_iMission == mission && isFreePlay(); }));
  }

  ScriptedPlayer& script() { return script_.value(); }
  static const zibble::StageLayer& stage() { return *stageShowing(); }
  static Vec2 onScreen(int object) { return centreOnScreen(stage().object(object)); }

 private:
  std::optional<ScriptedPlayer> script_;
};

}  // namespace support
