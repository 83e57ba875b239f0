/*
 * Checks the timed scenes, which are the prologue, a cut scene and the staff roll, against a clock
 * that starts when the scene comes up. A test reaches its scene through the menu or builds it
 * directly, calls startClock() and moves on with waitTill() to look at pictures, music and weather
 * at set moments. Time is counted in frames of the host, so the results don't depend on how fast
 * the test runs.
 */
#include "frontend/cut_scene_layer.h"
#include "frontend/ending_scene.h"
#include "frontend/intro_layer.h"
#include "frontend/prologue_scene.h"
#include "host/loading_scene.h"
#include "support/game_test.h"
#include "support/menu_player.h"

namespace zibble {
namespace {

using namespace support;

// Tells the time from the moment at which a screen came up.
class Story : public GameTest {
 protected:
  template <typename Screen>
  void waitFor() {
    // The limit of 70 leaves room for the longest wait, the 57 seconds of the staff roll. A failed
    // ASSERT leaves only this function, and the calling test goes on.
    ASSERT_TRUE(player().waitUntil([] { return findNode<Screen>() != nullptr; }, 70));
  }

  void startClock() { start_ = host().frames(); }
  double seconds() { return (host().frames() - start_) * director().frameInterval(); }
  // Moments count from startClock() and not from the last wait, so time spent on taps between them
  // doesn't add up. They have to be given in rising order.
  void waitTill(double moment) { player().wait(moment - seconds()); }

 private:
  long start_ = 0;
};

// Two frames of tolerance, with a little more for rounding.
constexpr double twoFrames = 2.01 / 60;

class Prologue : public Story {
 protected:
  void begin(const Start& start = {}) {
    launch(start);
    openMainMenu(player());
    openPlayPage(player());
    tapPicture(player(), menu::playButton);
    waitFor<PrologueScene>();
    startClock();
  }

  // The numbers of the story pictures that can be seen.
  static std::string picturesUp() {
    std::string numbers;
    for (const char number : std::string("123456")) {
      const auto path = std::string("cutscene/cut_obj_prol_") + number + ".png";
      // All six sprites must exist even while they can't be seen, as the pointer isn't checked.
      // Being found is therefore not enough, and the opacity decides.
      if (spriteShowing(path)->opacity() > 0) numbers += number;
    }
    return numbers;
  }
};

TEST_F(Prologue, TellsItsStoryInOrderWhateverIsTapped) {
  const struct {
    double moment;
    std::string pictures;
    std::string weather;
  } storyboard[] = {
      {6.9, "", ""},  {8, "1", "effect/effect_rain.plist"},
      {11.7, "", ""}, {13, "2", "effect/effect_snow.plist"},
      {17, "5", ""},  {20, "345", ""},
      {25, "56", ""}, {29, "5", ""},
  };
  begin();
  EXPECT_EQ(host().audio.music, "Sound/BGM/bgm_prologue.ogg");
  for (const auto& shot : storyboard) {
    // A tap before every shot shows that none of them skips or hurries the story.
    player().tap(gl_WinSize.centre());
    waitTill(shot.moment);
    EXPECT_EQ(picturesUp(), shot.pictures) << shot.moment;
    const auto* weather = findNode<ParticleSystem>();
    EXPECT_EQ(weather ? weather->path() : "", shot.weather) << shot.moment;
  }

  // Taken while the title is still there. Once the loading scene is up, the old scene must live on
  // for the fade, which the check 0.1 s later falls into.
  const auto title = spriteShowing(menu::title)->weak_from_this();
  waitFor<LoadingScene>();
  EXPECT_NEAR(seconds(), 30.5, twoFrames);
  EXPECT_EQ(gl_iGame_Stage, 1);
  player().wait(0.1);
  EXPECT_FALSE(title.expired()) << "the title stays through the cross-fade";
}

TEST_F(Prologue, TheLandscapePansToItsFarEndAndBackOnEveryDevice) {
  for (const auto& device : desktop::devices) {
    begin({.device = device});
    const Sprite& strip = *spriteShowing("cutscene/cut_bg_3.png");
    waitTill(4.02);
    EXPECT_NEAR(strip.box().x, -ZQConvertPoint(714), 0.01);
    // At the far end of the pan the strip must still cover the right edge of the screen, give or
    // take 2 points, on wide and narrow devices alike.
    EXPECT_GE(strip.box().x + strip.box().width, gl_WinSize.width - 2) << device.name;
    waitTill(7.1);
    EXPECT_NEAR(strip.box().x, 0, 0.01);
  }
}

TEST_F(Prologue, IsSilentWithTheSoundOff) {
  begin({.save = saveOf(1, false)});
  // The prologue's music is never started, so the title's is still the current one, and paused.
  EXPECT_EQ(host().audio.music, "Sound/BGM/bgm_title.ogg");
  EXPECT_TRUE(host().audio.musicPaused);
  EXPECT_EQ(host().audio.effectsVolume, 0);
}

using CutScene = Story;

TEST_F(CutScene, LastsFiveSecondsWithMusicOnlyIfTheSoundIsOn) {
  for (const bool soundOn : {true, false}) {
    launch({.save = saveOf(3, soundOn)});
    auto scene = std::make_shared<Scene>();
    Node& layer = scene->addChild(CutSceneLayer::create());
    director().replaceScene(scene);
    // The scene is swapped in during this frame, so the clock starts after it.
    player().waitFrames(1);
    startClock();
    EXPECT_EQ(host().audio.music, soundOn ? "Sound/BGM/bgm_3_cutscene.ogg" : "");

    player().tap(gl_WinSize.centre());
    // The layer doesn't change scenes itself. It reports its end through gl_iMove_Scene, and the
    // picture has shrunk to nothing by then.
    ASSERT_TRUE(player().waitUntil([] { return gl_iMove_Scene == SceneRequest::Finished; }));
    EXPECT_NEAR(seconds(), 5, twoFrames);
    EXPECT_NEAR(spriteShowing("cutscene/cut_s3.png")->scale(), 0, 1e-6);
    // Leaving has to stop the cut scene's music.
    layer.remove();
    EXPECT_EQ(host().audio.music, "");
  }
}

class StaffRoll : public Story {
 protected:
  void begin(const Start& start = {}) {
    launch(start);
    openMainMenu(player());
    openOptionPage(player());
    tapPicture(player(), menu::creditItem);
    waitFor<EndingScene>();
    startClock();
  }

  static Vec2 speedButton() { return centreOnScreen(*spriteShowing("ui/ui_faster.png")); }
};

TEST_F(StaffRoll, RisesFromTheTitleToTheLogoAndReturnsToATitleThatWorks) {
  for (const auto& device : desktop::devices) {
    begin({.device = device});
    waitTill(3.9);
    EXPECT_EQ(centreOnScreen(*spriteShowing(menu::title)), gl_WinSize.centre());
    waitTill(54.1);
    EXPECT_EQ(centreOnScreen(*spriteShowing("developerCredit/logo.png")), gl_WinSize.centre());
    EXPECT_EQ(host().audio.music, "Sound/BGM/bgm_title.ogg");

    waitFor<IntroLayer>();
    EXPECT_NEAR(seconds(), 57, twoFrames);
    EXPECT_FALSE(spriteShowing("Default.png"));
    // Goes through the title again, to show that the second visit leads to a working menu.
    openMainMenu(player());
    EXPECT_TRUE(spriteShowing(menu::playButton));
    EXPECT_FALSE(gl_isCredit);
  }
}

TEST_F(StaffRoll, RunsFourTimesAsFastWhileItsButtonIsHeld) {
  begin();
  waitTill(1);
  player().press(speedButton());
  // After 1 s at normal speed, 0.55 s at four times the speed make 3.2 s of the roll.
  waitTill(1.55);
  EXPECT_EQ(spriteShowing(menu::title)->opacity(), opaque) << "the fades hurry too";
  waitTill(6);
  player().lift();
  // A finger down elsewhere must not hurry the roll.
  player().press(gl_WinSize.centre());
  waitFor<IntroLayer>();
  // The button was held from 1 to 6. Those 5 seconds covered 20 seconds of the roll and saved 15,
  // so it ends at 42.
  EXPECT_NEAR(seconds(), 57 - 5 * 3, twoFrames);
}

}  // namespace
}  // namespace zibble
