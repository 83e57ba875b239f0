/*
 * Plays the last tower room, where Zibble leaves once the sunflower has grown and four blocks have
 * been pushed into a bridge, in whichever order. The helpers do one half each, growSunflower() and
 * push(), so a test can leave out one last step, check that the mission is still OnTheWall, and
 * then supply it. Other tests cover the ending, the depth of the blocks, the watering can and an
 * earthquake at the worst moment.
 */
#include "stages/stage7_layer.h"

#include "support/game_test.h"

namespace support {
namespace {

using namespace zibble;
using enum Stage7Layer::Object;
using enum Stage7Layer::Mission;

class Stage7 : public GameTest {
 protected:
  void SetUp() override { enterStage(7); }

  // The order matters: green counts as a miss while the stone is not in its socket.
  void growSunflower() {
    ASSERT_TRUE(scripted().useItem(Socket, Stage7Layer::sunStone));
    ASSERT_TRUE(scripted().useSkill(Sunflower, Skill::Green));
  }

  // Stops at the first block that does not move, but only this method returns then; the test
  // itself runs on.
  void push(std::initializer_list<int> blocks) {
    for (const int block : blocks) ASSERT_TRUE(scripted().swipe(block));
  }

  // The deck must be among the sprites showing, even when it is invisible: 0 means that the bridge
  // is not finished, opaque that it is.
  static int deckOpacity() { return spriteShowing("bg/s7/s7_bg_item_1.png")->opacity(); }
};

TEST_F(Stage7, TheDoorMayComeLast) {
  push({RightRiser, LeftSlider, RightSlider, LeftRiser});
  player().wait(2);
  EXPECT_EQ(deckOpacity(), opaque);
  EXPECT_EQ(gl_iMission, OnTheWall);

  growSunflower();
  // Leaving must begin between 1.1 and 1.3 s after the sunflower, neither at once nor much later.
  player().wait(1.1);
  EXPECT_EQ(gl_iMission, OnTheWall);
  player().wait(0.2);
  EXPECT_EQ(gl_iMission, Leaving);
  EXPECT_EQ(timesPlayed(Sound::Bridge), 1);
  EXPECT_TRUE(scripted().finishStage());
}

TEST_F(Stage7, TheBridgeMayComeLastAndTheStaffRollStartsOnce) {
  growSunflower();
  push({LeftSlider, LeftRiser, RightSlider});
  player().wait(2);
  EXPECT_EQ(deckOpacity(), 0);
  EXPECT_EQ(gl_iMission, OnTheWall);
  push({RightRiser});
  player().wait(1.1);
  EXPECT_EQ(gl_iMission, Leaving);

  // The stage goes on asking for it during the cross-fade.
  ASSERT_TRUE(player().waitUntil([] { return director().isCrossFading(); }));
  // Holding a share keeps this scene alive, so a second staff roll could not be created at the
  // same address and pass for the first.
  const auto staffRoll = director().runningScene()->shared_from_this();
  player().wait(1);
  EXPECT_EQ(director().runningScene(), staffRoll.get());
  EXPECT_EQ(screenShowing(), Screen::Ending);
  // The limit is generous because the whole staff roll runs before the next cross-fade, the one to
  // the title.
  ASSERT_TRUE(player().waitUntil([] { return director().isCrossFading(); }, 300));
  player().wait(2);
  EXPECT_EQ(screenShowing(), Screen::Title);
}

TEST_F(Stage7, GreenWorksOnlyOnceTheSunStoneIsInItsSocket) {
  scripted().useItem(Sunflower, Stage7Layer::sunStone);
  // Offering the stone to the flower is let pass, whereas green without the stone costs a miss.
  EXPECT_EQ(timesPlayed(Sound::Miss), 0);
  scripted().useSkill(Sunflower, Skill::Green);
  EXPECT_EQ(timesPlayed(Sound::Miss), 1);
  scripted().useItem(Socket, Stage7Layer::sunStone);
  EXPECT_TRUE(itemsHeld().empty());
  scripted().useSkill(Sunflower, Skill::Orange);
  EXPECT_FALSE(isDone(Sunflower));
  scripted().useSkill(Sunflower, Skill::Green);
  EXPECT_TRUE(isDone(Sunflower));
}

// The far blocks then lie under the decks and the entrance, and the near one among them.
TEST_F(Stage7, ABlockWhoseArrowClosesGoesBackToItsOwnDepth) {
  for (const auto& [block, z] :
       {std::pair{LeftSlider, objectZ}, {LeftRiser, 0}, {RightSlider, 0}, {RightRiser, 0}}) {
    ASSERT_TRUE(scripted().tap(block));
    // The open arrow lifts the block to selectedZ. Without this check a block that never rose
    // would pass the test below.
    ASSERT_EQ(stageShowing()->object(block).z(), selectedZ);
    player().tap(ScriptedPlayer::emptySpot());
    EXPECT_EQ(gl_iBgScroll_Mode, Mode::FreePlay);
    EXPECT_EQ(stageShowing()->object(block).z(), z);
  }
}

TEST_F(Stage7, ACanTappedWhileItPoursStillRightsItself) {
  const Sprite& can = stageShowing()->object(Can);
  // The cut tells which picture of the animation is showing, so its x serves as a sign of whether
  // the can is tilted.
  const double upright = can.frame().cut.x;
  growSunflower();
  player().tap(ScriptedPlayer::pointOn(Can).value());
  player().wait(0.5);
  EXPECT_NE(can.frame().cut.x, upright);
  player().wait(2);
  EXPECT_EQ(can.frame().cut.x, upright);
}

TEST_F(Stage7, AnEarthquakeAsTheLastBlockSlidesDoesNotKeepZibbleFromLeaving) {
  growSunflower();
  push({LeftSlider, LeftRiser, RightSlider});
  // At a count of 1 the quake is about to start, as the next wait confirms by allowing it just one
  // second. The last block is therefore still sliding when it comes.
  ASSERT_TRUE(player().waitUntil([] { return gl_iEarthquake_Cnt == 1; }, 200));
  push({RightRiser});
  ASSERT_TRUE(player().waitUntil([] { return gl_isEarthquake; }, 1));
  // Makes sure that the quake came before the leaving had begun.
  ASSERT_EQ(gl_iMission, OnTheWall);
  EXPECT_TRUE(player().waitUntil([] { return screenShowing() == Screen::Ending; }, 10));
}

}  // namespace
}  // namespace support
