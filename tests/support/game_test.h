// The fixture of the game's tests. A missing asset fails the test.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "host/game_scene.h"
#include "shell/toolkit.h"
#include "support/game.h"
#include "support/scripted_player.h"

namespace support {

class GameTest : public testing::Test {
 protected:
  void TearDown() override { quit(); }

  // Starts the game anew.
  void launch(const Start& start = {}) {
    quit();
    game_.emplace(start);
    scripted_.emplace(host());
  }

  // Starts the game anew and jumps past the menu, the cut scene and the loading screen.
  void enterStage(int stage, const Start& start = {},
                  zibble::ShaftStep step = zibble::ShaftStep::Digging) {
    launch(start);
    zibble::gl_iGame_Stage = stage;
    zibble::gl_iScene_Step = step;
    if (stage >= zibble::cutSceneStage) zibble::gl_iCutScene = zibble::cutSceneStage + 1;
    host().director.replaceScene(zibble::GameScene::init());
    host().step();
  }

  void quit() {
    if (game_) {
      EXPECT_THAT(host().assets.unusable(), testing::IsEmpty());
    }
    scripted_.reset();
    game_.reset();
  }

  Game& game() { return game_.value(); }
  HeadlessHost& host() { return game().host; }
  Player& player() { return game().player; }
  ScriptedPlayer& scripted() { return scripted_.value(); }

  long timesPlayed(zibble::Sound effect) {
    return std::ranges::count(host().audio.played, zibble::pathOf(effect));
  }

 private:
  std::optional<Game> game_;
  std::optional<ScriptedPlayer> scripted_;
};

}  // namespace support
