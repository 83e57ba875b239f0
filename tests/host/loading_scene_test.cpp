/*
 * Checks which picture the loading scene shows and what it clears before a GameScene takes over.
 * LoadingScene::init() is not told the stage, so load() sets gl_iGame_Stage first, and then runs
 * one frame.
 */
#include "host/loading_scene.h"

#include "support/game_test.h"

namespace zibble {
namespace {

using namespace support;

class Loading : public GameTest {
 protected:
  void load(int stage) {
    gl_iGame_Stage = stage;
    director().replaceScene(LoadingScene::init());
    player().waitFrames(1);
  }
};

TEST_F(Loading, ShowsTheComingStageWithTheHeroOnItOnEveryDevice) {
  for (const auto& device : desktop::devices) {
    for (int stage = firstStage; stage <= lastStage; ++stage) {
      launch({.device = device});
      load(stage);
      // Stage 7 shows the picture of stage 5; the others use their own number.
      const int number = stage == 7 ? 5 : stage;
      const Sprite* place = spriteShowing("loading/loading_s" + std::to_string(number) + ".png");
      ASSERT_TRUE(place);
      EXPECT_TRUE(place->box().contains(spriteShowing("loading/loading_1.png")->position()))
          << device.name << " " << stage;
    }
  }
}

TEST_F(Loading, HandsOverAfterThreeSilentSecondsWithNothingLeftOver) {
  launch();
  audio().playMusic("Sound/BGM/bgm_field.ogg");
  director().pause();
  gl_isSubMenu = true;
  load(1);
  EXPECT_EQ(host().audio.music, "");
  EXPECT_FALSE(gl_isSubMenu);

  // These are written while the loading scene is already up, so clearing them at its start would
  // not be enough.
  gl_iMove_Scene = SceneRequest::Finished;
  gl_iAdd_Layer = Overlay::Inventory;
  gl_iDel_Layer = Overlay::SkillGame;
  // load() has run one frame already: 1 + 179 = 180 frames are three seconds, and the next one
  // brings the GameScene.
  player().waitFrames(179);
  EXPECT_TRUE(findNode<LoadingScene>());
  player().waitFrames(1);
  EXPECT_TRUE(findNode<GameScene>());
  EXPECT_EQ(gl_iMove_Scene, SceneRequest::None);
  EXPECT_EQ(gl_iAdd_Layer, Overlay::None);
  EXPECT_EQ(gl_iDel_Layer, Overlay::None);
}

}  // namespace
}  // namespace zibble
