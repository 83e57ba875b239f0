/*
 * Takes the inventory ring through its life: the request, the spring outwards, the lists of items
 * and colours, a choice or a tap beside it, and the closing. The tests fill the global inventory
 * directly, ask for the overlay and tap pictures by file name. Results are read from
 * gl_iInven_Select_Item, gl_iInven_Select_Skill and gl_iBgScroll_Mode, and from where the sprites
 * stand. Checks of a resting place first wait springSeconds, while shorter waits aim at a moment
 * in the middle of a movement.
 */
#include "host/host_test.h"
#include "host/inven_layer.h"
#include "shell/hello_world.h"

namespace zibble {
namespace {

using namespace support;

constexpr const char* skillButton = "ui/ui_inven_skill.png";
constexpr const char* itemButton = "ui/ui_inven_item.png";
constexpr const char* centreButton = "ui/ui_back.png";
constexpr const char* ownMarble = "ui/ui_marble_7.png";
constexpr const char* redMarble = "ui/ui_marble_1.png";
constexpr const char* orangeMarble = "ui/ui_marble_2.png";
constexpr const char* greenMarble = "ui/ui_marble_4.png";
constexpr const char* item1 = "ui/item/s1_inven_item_2.png";
constexpr const char* item2 = "ui/item/s1_inven_item_3.png";
constexpr double springSeconds = 2.1;

class InventoryRing : public HostTest {
 protected:
  // Asks for the ring as a stage does.
  void request(Vec2 where = gl_WinSize.centre()) {
    // All of this is set before the frame below runs, so the ring opens with the object, place and
    // mode already decided.
    gl_iSelect_Obj = 0;
    gl_pSelect_ObjPos = where;
    gl_iBgScroll_Mode = Mode::Inventory;
    gl_isInvenOpen = true;
    gl_iAdd_Layer = Overlay::Inventory;
    player().waitFrames(1);
  }

  void openWithTwoItems() {
    gl_iInven_Item = {1, 2};
    gl_iInvenItem_Cnt = 2;
    request();
    player().wait(springSeconds);
  }

  void tapAndSettle(const char* picture) {
    tap(picture);
    player().wait(springSeconds);
  }

  // A picture that is not showing gives {0, 0}, so a missing button fails a comparison with a real
  // place instead of crashing the test.
  static Vec2 placeOf(const char* picture) {
    const Sprite* sprite = spriteShowing(picture);
    return sprite ? sprite->position() : Vec2{};
  }

  // Where the ring's own hand points, if it shows one.
  static std::optional<Vec2> hand() {
    // Other nodes may show the same picture, so only a visible child of the ring counts.
    for (const Sprite* sprite : spritesShowing("help/tutorial.png")) {
      if (sprite->parent() == findNode<InvenLayer>() && sprite->opacity() > 0) {
        return sprite->position();
      }
    }
    return std::nullopt;
  }
};

TEST_F(InventoryRing, AChoiceIsAnsweredAtOnceAndHandsTheModeBackAfterItsFlash) {
  for (const auto& device : {desktop::tablet, desktop::phone, desktop::phoneLow}) {
    play(1, {.device = device});
    openWithTwoItems();
    tapAndSettle(itemButton);
    EXPECT_EQ(placeOf(item1), gl_WinSize.centre() - design(124, 0));
    tapAndSettle(centreButton);
    EXPECT_FALSE(spriteShowing(item1));
    EXPECT_EQ(gl_iInven_Select_Item, noItem);

    tapAndSettle(itemButton);
    tap(item2);
    // The choice is stored by 0.5 s while the mode is still Inventory. The mode is back by 0.5 +
    // 0.2 = 0.7 s.
    player().wait(0.5);
    EXPECT_EQ(gl_iInven_Select_Item, 2);
    EXPECT_EQ(gl_iInven_Select_Skill, Skill::None);
    EXPECT_EQ(gl_iBgScroll_Mode, Mode::Inventory);
    player().wait(0.2);
    EXPECT_EQ(gl_iBgScroll_Mode, Mode::FreePlay);
  }
}

TEST_F(InventoryRing, StaysInsideTheWindow) {
  play(1);
  // The centre is kept 180 and 190 points from the far edges, so {2000, 2000} becomes {844, 578}.
  // On the phone x rises from -50 to 90, while y is within bounds and only loses its fraction.
  request({2000, 2000});
  EXPECT_EQ(placeOf(centreButton), (Vec2{1024 - 180, 768 - 190}));
  play(1, {.device = desktop::phone});
  request({-50, 100.9});
  EXPECT_EQ(placeOf(centreButton), (Vec2{90, 100}));
}

TEST_F(InventoryRing, ATapBesideItClosesItButNotDuringThePopOut) {
  play(1);
  request();
  // After 0.2 s the buttons are still moving. A tap then must not close the ring; the one at {20,
  // 20}, half a second after the request, must.
  player().wait(0.2);
  tap(skillButton);
  player().wait(0.3);
  EXPECT_TRUE(spriteShowing(skillButton));
  player().tap({20, 20});
  EXPECT_FALSE(findNode<InvenLayer>());
}

TEST_F(InventoryRing, WithoutItemsTheirButtonOnlyShakes) {
  play(1);
  request();
  player().wait(springSeconds);
  const Vec2 place = placeOf(itemButton);
  // Nothing waits between the taps, so a shake can begin while an earlier one runs. The button
  // must still return to its first place, not to a shaken one.
  for (int i = 0; i < 5; ++i) tap(itemButton);
  EXPECT_NE(placeOf(itemButton), place);
  player().wait(1);
  EXPECT_NEAR(placeOf(itemButton).x, place.x, 0.001);
  EXPECT_EQ(timesPlayed(Sound::UiEmpty), 5);
}

TEST_F(InventoryRing, AListOpenedAgainWhileItSpinsAwayShowsItsEntries) {
  play(1);
  openWithTwoItems();
  tapAndSettle(itemButton);
  tap(centreButton);
  player().wait(0.15);
  EXPECT_EQ(placeOf(item1), gl_WinSize.centre());
  EXPECT_GT(spriteShowing(item1)->scale(), 0.5);  // it shrinks from its full size
  // The list is opened again while its entries shrink and turn. They must come back at scale 1 and
  // rotation 0, not at the values they had reached.
  tapAndSettle(itemButton);
  const Sprite* item = spriteShowing(item1);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->scale(), 1);
  EXPECT_EQ(item->rotation(), 0);
}

TEST_F(InventoryRing, NothingUndoesAChoice) {
  play(1);
  openWithTwoItems();
  tapAndSettle(itemButton);
  // Both items are pressed before either finger lifts. Finger 0 lifts first and chooses item 1;
  // the second lift, in the same frame, must not change that to 2.
  player().press(placeOf(item1), 0);
  player().press(placeOf(item2), 1);
  player().lift(0);
  player().lift(1);
  player().waitFrames(1);
  EXPECT_EQ(gl_iInven_Select_Item, 1);

  // After a choice the centre button opens nothing more, and the ring still closes in time.
  tap(centreButton);
  EXPECT_FALSE(spriteShowing(ownMarble));
  EXPECT_TRUE(player().waitUntil([] { return !findNode<InvenLayer>(); }, 0.7));
}

TEST_F(InventoryRing, LeavesTheModeAloneIfSomethingElseHasTakenOver) {
  play(1);
  openWithTwoItems();
  tapAndSettle(skillButton);
  tap(ownMarble);
  EXPECT_EQ(gl_iInven_Select_Skill, Skill::Zibble);
  gl_isInvenOpen = false;  // so that the stage leaves the ring where it is
  // Another mode arrives before the ring has handed its own back. It must not be overwritten with
  // FreePlay.
  gl_iBgScroll_Mode = Mode::Event;
  player().wait(1);
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::Event);
}

TEST_F(InventoryRing, WaitsUnderThePauseMenuAndGoesWithTheStage) {
  play(1);
  openWithTwoItems();
  tapAndSettle(itemButton);
  pause();
  tap(item1);
  EXPECT_EQ(gl_iInven_Select_Item, noItem);
  tap(resumeButton);
  tap(item1);
  EXPECT_EQ(gl_iInven_Select_Item, 1);

  // The ring is still answering the choice when the stage is left for the title.
  pause();
  tap(homeButton);
  player().wait(1);
  EXPECT_TRUE(findNode<HelloWorld>());
}

TEST_F(InventoryRing, TheHandLeadsToTheFirstItem) {
  play(1);
  gl_iTutorial_Step = Tutorial::OpenItems;
  openWithTwoItems();
  EXPECT_EQ(hand(), placeOf(itemButton));
  tapAndSettle(skillButton);
  EXPECT_EQ(hand(), std::nullopt);
  // Leaving the wrong list brings the hand back to the items button, so the lesson can go on.
  tapAndSettle(centreButton);
  EXPECT_EQ(hand(), placeOf(itemButton));
  tapAndSettle(itemButton);
  EXPECT_EQ(hand(), placeOf(item2));
  EXPECT_EQ(gl_iTutorial_Step, Tutorial::PickItem);
}

TEST_F(InventoryRing, TheHandLeadsToEachColour) {
  using enum Tutorial;
  const struct {
    int stage;
    Skill won;
    Tutorial from;
    const char* marble;
    Tutorial to;
    Tutorial back;
  } lessons[] = {
      {4, Skill::None, OpenSkills, ownMarble, PickOwnColour, OpenSkills},
      {4, Skill::Red, OpenSkillsForRed, redMarble, PickRed, OpenSkillsForRed},
      {5, Skill::Orange, OpenSkills, orangeMarble, PickOrange, OpenSkills},
      {6, Skill::Green, OpenSkills, greenMarble, PickGreen, OpenSkills},
  };
  for (const auto& lesson : lessons) {
    SCOPED_TRACE(lesson.marble);
    play(lesson.stage, {}, lesson.stage == shaftStage ? ShaftStep::Plants : ShaftStep::Digging);
    // The stage does not start with the colour to be taught, so it is appended. In stage 4, which
    // starts with Zibble alone, Red goes to index 1 and the count becomes 2.
    if (lesson.won != Skill::None) gl_iInven_Skill[gl_iInvenSkill_Cnt++] = lesson.won;
    gl_iTutorial_Step = lesson.from;
    request();
    player().wait(springSeconds);
    EXPECT_EQ(hand(), placeOf(skillButton));
    tapAndSettle(skillButton);
    EXPECT_EQ(hand(), placeOf(lesson.marble));
    EXPECT_EQ(gl_iTutorial_Step, lesson.to);
    // Going back without choosing also takes the tutorial back a step, so that the hand leads to
    // the skills again.
    tapAndSettle(centreButton);
    EXPECT_EQ(gl_iTutorial_Step, lesson.back);
  }
}

TEST_F(InventoryRing, WithoutAHandItLeavesTheTutorialAlone) {
  for (const auto& [stage, step] : {std::pair{1, Tutorial::TapTarget}, {4, Tutorial::TapGiver}}) {
    play(stage);
    gl_iTutorial_Step = step;
    gl_iInven_Item = {2};
    // Stage 1 holds one item and stage 4 none, so the items button is tried both with a list to
    // open and without.
    gl_iInvenItem_Cnt = stage == 1 ? 1 : 0;
    request();
    player().wait(springSeconds);
    for (const char* button : {skillButton, centreButton, itemButton}) tapAndSettle(button);
    EXPECT_EQ(hand(), std::nullopt);
    EXPECT_EQ(gl_iTutorial_Step, step);
  }
}

}  // namespace
}  // namespace zibble
