/*
 * Follows the game from its launch through the logo to the title, and from there by a tap to the
 * main menu. Each test launches the game afresh, and those about the title itself wait until the
 * IntroLayer exists before they touch anything. What is checked is what shows on the screen, so
 * the hero, the caption and the menu are found by picture or by node type.
 */
#include "frontend/intro_layer.h"
#include "frontend/main_menu_layer.h"
#include "support/game_test.h"
#include "support/menu_player.h"

namespace zibble {
namespace {

using namespace support;

class Title : public GameTest {
 protected:
  void waitForTitle() {
    ASSERT_TRUE(player().waitUntil([] { return findNode<IntroLayer>() != nullptr; }));
  }
};

TEST_F(Title, FollowsThreeSecondsOfLogoThatATapDoesNotShorten) {
  launch();
  player().tap(gl_WinSize.centre());
  // Looks just before and just after the change at 3 seconds, with the tap already made.
  player().wait(2.9);
  EXPECT_TRUE(spriteShowing("Default.png"));
  EXPECT_FALSE(spriteShowing(menu::title));

  player().wait(0.2);
  EXPECT_TRUE(spriteShowing(menu::title));
  EXPECT_EQ(host().audio.music, "Sound/BGM/bgm_title.ogg");
  EXPECT_FALSE(host().audio.musicPaused);
}

TEST_F(Title, AsksForATapInThePlayersLanguage) {
  for (const auto& [language, text] : {std::pair{"ko", "Zibble을 눌러 주세요"},
                                       {"en", "Tap to help Zibble"},
                                       {"de", "Tap to help Zibble"}}) {
    launch({.language = language});
    waitForTitle();
    // Stops here if there is no label, because the next line dereferences it.
    ASSERT_TRUE(findNode<Label>());
    EXPECT_EQ(findNode<Label>()->text(), text);
  }
}

TEST_F(Title, ATapAnywhereRaisesTheHeroAndBringsTheMenu) {
  launch();
  waitForTitle();
  player().tap({5, 700});
  player().wait(1);
  EXPECT_TRUE(findNode<MainMenuLayer>());
  // Searches below the title's layer only, so a label elsewhere wouldn't matter.
  EXPECT_FALSE(findNode<Label>(findNode<IntroLayer>()));
  // The title has moved out above the upper edge, while the hero stands exactly on the lower one.
  EXPECT_GT(spriteShowing(menu::title)->box().y, gl_WinSize.height);
  EXPECT_EQ(spriteShowing("menu/menu_zibble.png")->box().y, 0);
  EXPECT_TRUE(spriteShowing("menu/menu_zibble_eye.png"));
}

TEST_F(Title, TwoFingersBringOneMenu) {
  // The second finger lifts in the same frame, in the next one, or half a second later, when the
  // first has already called the menu. A second menu would show as a second play button.
  for (const int framesApart : {0, 1, 30}) {
    launch();
    waitForTitle();
    player().press({100, 400}, 0);
    player().press({900, 400}, 1);
    player().waitFrames(1);
    player().lift(0);
    player().waitFrames(framesApart);
    player().lift(1);
    player().wait(1);
    EXPECT_EQ(spritesShowing(menu::playButton).size(), 1U);
  }
}

}  // namespace
}  // namespace zibble
