/*
 * Plays whole stages and checks what surrounds them: their overlays, the change from one stage to
 * the next, the save file and the ending. The tests steer the game by writing the request globals,
 * gl_iMove_Scene, gl_iAdd_Layer and gl_iDel_Layer, then let frames pass and look at the node tree,
 * the globals and the host's record of audio and storage. A request takes effect while frames run,
 * so the waits after a write are part of each check.
 */
#include "frontend/cut_scene_layer.h"
#include "frontend/ending_scene.h"
#include "host/earthquake_layer.h"
#include "host/host_test.h"
#include "host/inven_layer.h"
#include "host/loading_scene.h"
#include "host/skill_game_layer.h"

namespace zibble {
namespace {

using namespace support;
using enum ShaftStep;

class StageHost : public HostTest {
 protected:
  // Seeing the loading scene first proves that the request was taken: the old GameScene alone
  // would satisfy the second wait. A failed ASSERT leaves this helper, not the test that called
  // it.
  void finishAndWaitForTheNextHost() {
    gl_iMove_Scene = SceneRequest::Finished;
    player().waitFrames(1);
    ASSERT_TRUE(findNode<LoadingScene>());
    ASSERT_TRUE(player().waitUntil([] { return findNode<GameScene>() != nullptr; }));
  }
};

TEST_F(StageHost, GivesEachStageItsColoursAndOverlays) {
  using enum Skill;
  // The colours add up from stage to stage: Red is there from 5, Orange from 6, Green from 7. In
  // stage 6 the MemoryGame step alone has neither pause button nor quakes.
  const struct {
    int stage;
    ShaftStep step;
    std::vector<Skill> colours;
    bool pauseMenu;
    bool quakes;
  } cases[] = {
      {1, Digging, {Zibble}, true, false},
      {2, Digging, {Zibble}, true, true},
      {4, Digging, {Zibble}, true, true},
      {5, Digging, {Zibble, Red}, true, true},
      {6, Digging, {Zibble, Red, Orange}, true, true},
      {6, MemoryGame, {Zibble, Red, Orange}, false, false},
      {6, Plants, {Zibble, Red, Orange}, true, true},
      {7, Digging, {Zibble, Red, Orange, Green}, true, true},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(testing::Message() << expected.stage << "." << static_cast<int>(expected.step));
    enterStage(expected.stage, {}, expected.step);
    // Entries beyond gl_iInvenSkill_Cnt do not count as held, so they are cut off before the
    // comparison.
    EXPECT_EQ(std::vector(gl_iInven_Skill.begin(), gl_iInven_Skill.begin() + gl_iInvenSkill_Cnt),
              expected.colours);
    EXPECT_EQ(spriteShowing(pauseButton) != nullptr, expected.pauseMenu);
    EXPECT_EQ(findNode<EarthQuakeLayer>() != nullptr, expected.quakes);
  }
}

TEST_F(StageHost, GoesThroughTheStagesInOrderAndSavesEachNewBest) {
  enterStage(1);
  // Two finishes from stage 1 lead to a GameScene with a cut scene. It takes a third to reach
  // stage 3, so the loop finishes before it checks.
  finishAndWaitForTheNextHost();
  finishAndWaitForTheNextHost();
  EXPECT_TRUE(findNode<CutSceneLayer>());
  EXPECT_FALSE(spriteShowing(pauseButton));

  for (int stage = 3; stage <= shaftStage; ++stage) {
    finishAndWaitForTheNextHost();
    EXPECT_FALSE(findNode<CutSceneLayer>());
    EXPECT_EQ(gl_iGame_Stage, stage);
    EXPECT_EQ(host().storage.files[saveFile], saveOf(stage));
  }
  // The shaft stage is finished three times under the same stage number. gl_iScene_Step names the
  // step to come and must be set before the finish; Digging goes with the move to lastStage.
  for (const ShaftStep next : {MemoryGame, Plants, Digging}) {
    EXPECT_EQ(gl_iGame_Stage, shaftStage);
    gl_iScene_Step = next;
    finishAndWaitForTheNextHost();
  }
  EXPECT_EQ(gl_iGame_Stage, lastStage);
  EXPECT_EQ(host().storage.files[saveFile], saveOf(lastStage));
}

TEST_F(StageHost, ReplayingAStageKeepsTheBestAndStartsTheNextAfresh) {
  play(1, {.save = saveOf(5, false)});
  gl_iInvenItem_Cnt = 2;
  gl_isInvenOpen = true;
  finishAndWaitForTheNextHost();
  EXPECT_EQ(host().storage.files[saveFile], saveOf(5, false));
  EXPECT_EQ(gl_iInvenItem_Cnt, 0);
  EXPECT_FALSE(gl_isInvenOpen);
  EXPECT_EQ(host().audio.music, "Sound/BGM/bgm_field.ogg");
  // With the sound off the next stage's music is still chosen, but held paused.
  EXPECT_TRUE(host().audio.musicPaused);
}

TEST_F(StageHost, RequestsForLayersThatAreGoneDoNothing) {
  play(1);
  gl_iAdd_Layer = Overlay::SkillGame;
  player().waitFrames(1);
  // The first round removes the game just asked for, the second asks again once it is gone, and
  // the third names a ring that was not opened.
  for (const Overlay overlay : {Overlay::SkillGame, Overlay::SkillGame, Overlay::Inventory}) {
    gl_iDel_Layer = overlay;
    player().waitFrames(2);
    EXPECT_FALSE(findNode<SkillGameLayer>());
  }

  // All in the frame in which the stage ends.
  gl_iDel_Layer = Overlay::SkillGame;
  gl_iAdd_Layer = Overlay::Inventory;
  isZibbleSkill_Eff = true;
  finishAndWaitForTheNextHost();
  player().waitFrames(2);
  EXPECT_FALSE(findNode<InvenLayer>());
}

TEST_F(StageHost, FlashesWhiteOnceForAColourWon) {
  play(1);
  const auto& children = host().director.runningScene()->children();
  const Node& flash = **std::ranges::find(children, 35, &Node::z);
  isZibbleSkill_Eff = true;
  // The flash is fully opaque after 1.7 s and gone after 1.7 + 1.2 = 2.9 s. With no action left on
  // it, it cannot come back.
  player().wait(1.7);
  EXPECT_EQ(flash.opacity(), opaque);
  player().wait(1.2);
  EXPECT_EQ(flash.opacity(), 0);
  EXPECT_FALSE(flash.hasActions());
}

TEST_F(StageHost, StartsTheEndingOnceHoweverOftenItIsAskedFor) {
  play(lastStage);
  gl_iMove_Scene = SceneRequest::Ending;
  player().waitFrames(1);
  const auto* ending = findNode<EndingScene>();
  ASSERT_TRUE(ending);
  EXPECT_TRUE(gl_isCredit);
  // The request is renewed in each of 40 frames. The same address each time shows that no second
  // ending replaced the first.
  for (int frame = 0; frame < 40; ++frame) {
    gl_iMove_Scene = SceneRequest::Ending;
    player().waitFrames(1);
    ASSERT_EQ(findNode<EndingScene>(), ending);
  }
  EXPECT_FALSE(host().director.isCrossFading());
}

}  // namespace
}  // namespace zibble
