/*
 * Plays the main menu through taps and swipes and checks which page, stage, sound state or web
 * link results. Each test launches the game with a chosen save, language or device, opens the menu
 * and then acts on pictures found on the screen. Results are read from the node tree, from the
 * game's globals and from the host that records audio, storage and links. The waits between
 * actions matter: a long one lets a page settle, while a wait of 0 puts the next touch into a turn
 * or start that is still under way.
 */
#include <random>

#include "frontend/ending_scene.h"
#include "frontend/intro_layer.h"
#include "frontend/main_menu_layer.h"
#include "frontend/prologue_scene.h"
#include "host/loading_scene.h"
#include "settings/web_pages.h"
#include "support/game_test.h"
#include "support/menu_player.h"

namespace zibble {
namespace {

using namespace support;
using testing::ElementsAre;

class MainMenu : public GameTest {
 protected:
  // Launches the game anew on every call, so a test can open it repeatedly with different saves.
  void open(const Start& start = {}) {
    launch(start);
    openMainMenu(player());
  }

  void tap(const char* picture, double thenWait = 1) {
    tapPicture(player(), picture);
    player().wait(thenWait);
  }

  // In one step, so that the whole stroke is judged at once.
  void swipe(Vec2 from, Vec2 stroke, double thenWait = 1) {
    player().swipe(from, from + stroke, 1);
    player().wait(thenWait);
  }

  static const Sprite& centreIcon() {
    // The icon in front is the one drawn largest. At least one icon must be showing, as the
    // maximum of an empty range is undefined.
    return *std::ranges::max(spritesShowing(menu::stageIcon), {}, &Sprite::scale);
  }

  static bool isCentred(const char* picture) {
    // Dereferences the sprite unchecked, so the picture has to be on the screen.
    return std::abs(centreOnScreen(*spriteShowing(picture)).x - gl_WinSize.width / 2) < 0.01;
  }
};

TEST_F(MainMenu, LeadsToEveryStageReachedOnEveryDevice) {
  for (const auto& device : desktop::devices) {
    // The save has reached stage 7, so the first, the second and the last stage reached can all be
    // chosen.
    for (const int stage : {1, 2, 7}) {
      launch({.device = device, .save = saveOf(7)});
      EXPECT_TRUE(startStageFromTitle(player(), stage)) << device.name;
      EXPECT_EQ(gl_iGame_Stage, stage);
    }
  }
}

TEST_F(MainMenu, AFirstStartOffersOnlyTheFirstStageAndItsPrologue) {
  open();
  EXPECT_EQ(stageOnRing(), 0);
  openPlayPage(player());
  EXPECT_EQ(spritesShowing(menu::stageIcon).size(), 1U);
  EXPECT_FALSE(spriteShowing(menu::leftArrow) || spriteShowing(menu::rightArrow));

  // Counted only now, because getting to the page may itself have clicked. Neither the tap nor the
  // low swipe may add a click when the ring has a single stage.
  const long clicks = timesPlayed(Sound::MenuButton);
  player().tap({680, 82});  // where the right arrow would be
  swipe({512, 40}, {100, 0});
  EXPECT_EQ(timesPlayed(Sound::MenuButton), clicks);
  EXPECT_EQ(stageOnRing(), 1);

  // Stage 1 goes to the prologue first, where a later stage goes straight to the loading scene.
  tap(menu::playButton, 0.5);
  EXPECT_TRUE(findNode<PrologueScene>());
}

TEST_F(MainMenu, TheRingWrapsBothWaysAndItsCentreIconStartsTheStage) {
  open({.save = saveOf(4)});
  openPlayPage(player());
  std::vector shown{stageOnRing()};
  for (const char* arrow :
       {menu::rightArrow, menu::rightArrow, menu::leftArrow, menu::leftArrow, menu::leftArrow}) {
    tap(arrow, 0.3);
    shown.push_back(stageOnRing());
    EXPECT_NEAR(centreOnScreen(centreIcon()).x, gl_WinSize.width / 2, 0.01);
    EXPECT_EQ(centreIcon().children().size(), 3U);
  }
  // The ring has as many places as stages reached, here 4. A step right from 4 gives 1, then 2,
  // and three steps left give 1, 4 and 3.
  EXPECT_THAT(shown, ElementsAre(4, 1, 2, 1, 4, 3));

  player().tap(centreIcon());
  player().wait(0.2);
  EXPECT_TRUE(findNode<LoadingScene>());
  EXPECT_EQ(gl_iGame_Stage, 3);
}

// The limits are tried from both sides. A stroke needs more than 40 across (41 counts, 40 doesn't)
// and less than 80 up or down (79 counts, 80 doesn't). Starting at y = 81 it turns the carousel,
// at 79 it steps the ring, and at exactly 80 it does neither. Of five stages, a stroke to the
// right shows 4 and one to the left wraps to 1.
TEST_F(MainMenu, ASwipeTurnsTheCarouselOrLowDownStepsTheRing) {
  const struct {
    Vec2 from;
    Vec2 stroke;
    int stageShown;  // none on the option page
  } cases[] = {
      {{512, 400}, {41, 79}, 0}, {{512, 81}, {-41, 0}, 0},    {{512, 79}, {41, 0}, 4},
      {{512, 79}, {-41, 0}, 1},  {{512, 80}, {100, 0}, 5},    {{512, 400}, {40, 0}, 5},
      {{512, 400}, {99, 80}, 5}, {{512, 400}, {-99, -80}, 5},
  };
  for (const auto& gesture : cases) {
    open({.save = saveOf(5)});
    openPlayPage(player());
    swipe(gesture.from, gesture.stroke);
    EXPECT_EQ(stageOnRing(), gesture.stageShown) << gesture.from.y << " " << gesture.stroke.x;
    EXPECT_TRUE(isCentred(gesture.stageShown ? menu::playButton : menu::optionButton));
  }

  open({.save = saveOf(5)});
  swipe({512, 40}, {100, 0});
  EXPECT_TRUE(isCentred(menu::optionButton)) << "with the hand down, even a low swipe turns it";
}

// The two directions are judged separately: 20.9 each way is a distance of almost 30 and still a
// tap, while 21 in one direction alone is not.
TEST_F(MainMenu, AFingerMayStrayTwentyPointsAndStillTap) {
  for (const auto& [stray, opens] : {std::pair{Vec2{20.9, -20.9}, true}, {{0, 21}, false}}) {
    open();
    swipe(centreOnScreen(*spriteShowing(menu::playButton)), stray);
    EXPECT_EQ(spriteShowing(menu::stageIcon) != nullptr, opens);
  }
}

TEST_F(MainMenu, TouchesOnAPageThatIsNotBuiltYetDoNothing) {
  open({.save = saveOf(5)});
  // With no wait, the touches that follow arrive before the ring exists. The single click counted
  // below is that of this tap, and the left arrow then shows that the page still works.
  tap(menu::playButton, 0);
  swipe({512, 20}, {100, 0}, 0);
  swipe({512, 20}, {-100, 0}, 0);
  player().tap({512, 20});
  player().wait(1);
  EXPECT_EQ(timesPlayed(Sound::MenuButton), 1);
  EXPECT_EQ(stageOnRing(), 5);
  tap(menu::leftArrow);
  EXPECT_EQ(stageOnRing(), 4);

  open();
  tap(menu::optionButton);
  tap(menu::optionButton, 0);
  player().tap({512, 20});
  player().wait(1);
  tap(menu::soundItem);
  EXPECT_FALSE(gl_isSoundOff);
}

TEST_F(MainMenu, TheRingIsGoneWithItsPageAndComesBackAsItWasLeft) {
  open({.save = saveOf(5)});
  openPlayPage(player());
  tap(menu::leftArrow);
  // Remembered while the icon is there, since it can't be looked up once its page is gone.
  const Vec2 iconPlace = centreOnScreen(centreIcon());
  tap(menu::optionButton);

  player().tap(iconPlace);
  swipe({512, 40}, {100, 0});
  // A tap on the vanished icon would have started a stage and left the menu.
  ASSERT_TRUE(findNode<MainMenuLayer>());
  tap(menu::playButton);
  EXPECT_EQ(stageOnRing(), 4);
}

TEST_F(MainMenu, TheSoundSwitchActsAtOnceAndSurvivesARestart) {
  // One switch shows in five places that must agree. The music is paused and not dropped, so its
  // name stays the same in both states, and the save is compared as a whole, so the stage reached
  // must survive as well.
  const auto expectSound = [&](bool on) {
    EXPECT_EQ(host().audio.music, "Sound/BGM/bgm_title.ogg");
    EXPECT_EQ(host().audio.musicPaused, !on);
    EXPECT_EQ(host().audio.effectsVolume, on ? 1 : 0);
    EXPECT_EQ(spriteShowing(menu::mutedMark) == nullptr, on);
    EXPECT_EQ(host().storage.files[saveFile], saveOf(3, on));
  };
  open({.save = saveOf(3)});
  openOptionPage(player());
  tap(menu::soundItem);
  expectSound(false);

  // Starts again from what the game itself wrote, not from a save made by the test.
  open({.save = host().storage.files[saveFile]});
  openOptionPage(player());
  expectSound(false);
  tap(menu::soundItem);
  expectSound(true);
}

TEST_F(MainMenu, TheSoundSwitchStaysUsableAfterAFailedSave) {
  open();
  openOptionPage(player());
  // From here on saving fails. The switch must still work in both directions, not just once.
  host().storage.full = true;
  tap(menu::soundItem);
  EXPECT_TRUE(host().audio.musicPaused);
  tap(menu::soundItem);
  EXPECT_FALSE(host().audio.musicPaused);
}

// French has no edition of its own and gets the international one. The links are compared in order
// and in full, so every icon has to open exactly one page.
TEST_F(MainMenu, TheLinksOpenTheEditionOfThePlayersLanguage) {
  for (const auto& [language, edition] :
       {std::pair{"ko", &WebPage::korean}, {"fr", &WebPage::international}}) {
    open({.language = language});
    for (const char* icon :
         {"menu/intro_icon1.png", "menu/intro_icon5.png", "menu/intro_icon4.png"}) {
      tap(icon, 0);
    }
    EXPECT_THAT(host().system.links,
                ElementsAre(socialPage.*edition, homePage.*edition, makerPage.*edition));
    EXPECT_EQ(timesPlayed(Sound::MenuButton), 0);
  }
}

TEST_F(MainMenu, NothingDisturbsAStartThatHasBegun) {
  open({.save = saveOf(5)});
  openPlayPage(player());
  // The start has begun but the menu is still there, so the touches below do reach it. None of
  // them may change the stage, open a link or turn the page.
  tap(menu::playButton, 0);
  tap(menu::leftArrow, 0);
  tap("menu/intro_icon1.png", 0);
  swipe({512, 400}, {100, 0});
  EXPECT_TRUE(findNode<LoadingScene>());
  EXPECT_EQ(gl_iGame_Stage, 5);
  EXPECT_THAT(host().system.links, testing::IsEmpty());
}

TEST_F(MainMenu, NothingDisturbsCreditsThatHaveBegun) {
  open();
  openOptionPage(player());
  // Both taps arrive in one frame, before the cross-fade shuts touches out.
  for (const char* item : {menu::creditItem, menu::soundItem}) {
    player().press(centreOnScreen(*spriteShowing(item)));
    player().lift();
  }
  player().wait(1);
  EXPECT_TRUE(findNode<EndingScene>());
  // The second tap still counts: it switches the sound off without stopping the credits.
  EXPECT_TRUE(gl_isSoundOff);
}

// Each of the two holds its TarvolkLib by value.
TEST_F(MainMenu, TheTitleAndTheMenuAreFreedAfterAVisit) {
  open();
  // Weak pointers, so that the test doesn't keep alive what it expects to be freed.
  const auto title = findNode<IntroLayer>()->weak_from_this();
  const auto mainMenu = findNode<MainMenuLayer>()->weak_from_this();
  openOptionPage(player());
  tap(menu::creditItem);
  EXPECT_TRUE(title.expired());
  EXPECT_TRUE(mainMenu.expired());
}

// Two fingers press, move and lift at random, and then the menu must still start the stage it
// shows. The seeds are fixed, and a failure names its seed so that this one can be run alone.
TEST_F(MainMenu, NoFlurryOfFingersWedgesIt) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    open({.save = saveOf(5)});
    std::minstd_rand dice(seed);
    const auto below = [&](int bound) { return static_cast<int>(dice() % bound); };
    tap(menu::playButton, 0);
    for (int i = 0; i < 60; ++i) {
      // x runs from 150 to 873 and y from 0 to 159, so strokes begin on both sides of the height
      // of 80 that divides ring from carousel.
      const Vec2 point = Vec2{150, 0} + Vec2{1, 0} * below(724) + Vec2{0, 1} * below(160);
      const int finger = below(2);
      switch (below(5)) {
        case 0: player().press(point, finger); break;
        case 1: player().lift(finger); break;
        // Three cases in five are moves, which makes strokes of several steps likely.
        default: player().move(point, finger);
      }
      player().waitFrames(below(8));
    }
    // A finger left down would spoil the plain taps that follow.
    player().lift(0);
    player().lift(1);
    player().wait(1);
    if (!findNode<MainMenuLayer>()) continue;  // it started something

    // The flurry may have turned to the option page. Then the first tap only brings the play page
    // back, and the one after it starts the stage.
    if (!isCentred(menu::playButton)) tap(menu::playButton);
    const int chosen = stageOnRing();
    tap(menu::playButton);
    EXPECT_FALSE(findNode<MainMenuLayer>()) << "seed " << seed;
    EXPECT_EQ(gl_iGame_Stage, chosen) << "seed " << seed;
  }
}

}  // namespace
}  // namespace zibble
