/*
 * Checks how actions change nodes over time: when they start and end, in which order they run, and
 * what happens if a callback stops them or removes their node. A test adds nodes to the running
 * scene, hands them actions with run(), steps some frames and compares positions or the words
 * noted on the way. Each frame is a sixtieth of a second, and an action's first frame is its time
 * zero, so n steps after run() bring it n - 1 sixtieths on. The Animations fixture does the same
 * for sprites, telling the frames shown by the width of their cut.
 */
#include "engine/engine_test.h"

namespace engine {
namespace {

using Actions = EngineTest;

TEST_F(Actions, OneStartedByACallbackBeginsInTheNextFrameAtTimeZero) {
  Node& first = add();
  Node& second = add();
  // So the second node already has an action under way when its callback adds one, while the first
  // has only the callback itself.
  second.run(delay(9));
  first.run(call([&] { first.run(note("own")); }));
  second.run(call([&] { second.run(sequence(note("other"), moveBy(1, {60, 0}))); }));
  step();
  EXPECT_EQ(notes(), Notes{});
  step();
  EXPECT_THAT(notes(), testing::UnorderedElementsAre("own", "other"));
  EXPECT_EQ(second.position(), Vec2{});
  step();
  EXPECT_NEAR(second.position().x, 1, 1e-9);
}

// Each restart begins again at time zero, where a move has no offset yet. If stopping left any
// part of one behind, it would add up over 100 frames.
TEST_F(Actions, AShakeRestartedEveryFrameNeverCreeps) {
  Puppet& node = add();
  node.procedure([&] {
        node.stopAllActions();
        node.run(forever(thereAndBack(moveBy(0.05, {5, 0}))));
      })
      .schedule();
  step(100);
  EXPECT_EQ(node.position(), Vec2{});
}

TEST_F(Actions, TimeLeftOverGoesToTheNextStep) {
  int ticks = 0;
  Node& node = add();
  // A round of 7 ms is shorter than a frame of 16.7, so a frame must finish two or three and carry
  // the rest over. All 1000 take 7 seconds or 420 frames, and the one at time zero makes it 421
  // steps.
  node.run(repeat(1000, sequence(moveBy(0.007, {1, 0}), call([&] { ++ticks; }))));
  step(7 * 60);
  EXPECT_TRUE(node.hasActions());
  step();
  EXPECT_FALSE(node.hasActions());
  EXPECT_EQ(ticks, 1000);
  EXPECT_EQ(node.position(), (Vec2{1000, 0}));
}

TEST_F(Actions, ThoseOfANodeRunInTheOrderStartedAndTogetherLastsAsItsLongestPart) {
  Node& node = add();
  // The first sequence must wait for the longer part, 0.5 and not 0.1 seconds. Thirty steps reach
  // 29/60, just short of it, and the next one ends both sequences in the order they were started.
  node.run(sequence(together(sequence(delay(0.1), note("short")), delay(0.5)), note("first")));
  node.run(sequence(delay(0.5), note("second")));
  step(30);
  EXPECT_EQ(notes(), Notes{"short"});
  step();
  EXPECT_EQ(notes(), (Notes{"first", "second"}));
}

TEST_F(Actions, AMoveThatIsGivenNoTimeArrivesAtOnce) {
  Node& node = add();
  // A duration of zero must not upset the easing, and the note after the move comes in the same
  // frame.
  node.run(sequence(easeIn(2, moveTo(0, {3, 4})), note("there")));
  step();
  EXPECT_EQ(node.position(), (Vec2{3, 4}));
  EXPECT_EQ(notes(), Notes{"there"});
}

TEST_F(Actions, AfterACallbackStopsItsOwnOnlyTheInstantStepsDirectlyAfterItRun) {
  for (const auto stop : {&Node::stopAllActions, &Node::remove}) {
    const auto node = std::make_shared<Node>();
    // The steps that take no time still run after the stop, even beyond the inner sequence's end.
    // The move of 0.001 seconds is the first that takes time, so it and what follows are dropped,
    // as is the node's other action due in the same frame.
    scene().addChild(node).run(
        sequence(sequence(delay(0.01), call([&] { ((*node).*stop)(); }), note("a")), place({1, 1}),
                 note("b"), moveBy(0.001, {9, 9}), note("too late")));
    node->run(sequence(delay(0.01), note("another action")));
    step(5);
    EXPECT_EQ(notes(), (Notes{"a", "b"}));
    EXPECT_EQ(node->position(), (Vec2{1, 1}));
  }
}

TEST_F(Actions, ACallbackMayRemoveEveryNodeAndStillUseItsOwn) {
  Node& child = add().addChild(std::make_shared<Node>());
  // The callback drops the scene's hold on the node whose action is running. That node has to last
  // until its instant steps are done, and be gone after the frame, as the weak pointer shows.
  child.run(sequence(call([] { scene().removeAllChildren(); }), place({1, 1}), note("placed")));
  add().run(note("removed before its turn"));
  const auto watched = child.weak_from_this();
  step();
  EXPECT_EQ(notes(), Notes{"placed"});
  EXPECT_TRUE(watched.expired());
}

TEST_F(Actions, ADetachedNodeGoesOnWhenAddedAgainAndAHiddenOneActs) {
  Node& node = add();
  node.setVisible(false);
  node.run(moveBy(1, {60, 0}));
  step(11);
  const auto kept = node.detach();
  step(100);
  EXPECT_NEAR(node.position().x, 10, 1e-9);
  scene().addChild(kept);
  // Ten steps give ten points here, not nine: the action goes on from where it was, with no new
  // frame at time zero.
  step(10);
  EXPECT_NEAR(node.position().x, 20, 1e-9);
}

TEST_F(Actions, SpeedChangesOnTheWayAndTheTagIsFoundDuringTheLastCallback) {
  constexpr int tag = 7;
  bool found = false;
  Node& node = add();
  node.run(sequence(moveBy(1, {60, 0}), call([&] { found = node.findAction(tag); })), tag);
  step(21);
  // Twenty points are done by now. Five frames at four times the speed add twenty, and five more
  // reach the end, where the callback must still find its own action by the tag.
  node.findAction(tag)->setSpeed(4);
  step(5);
  EXPECT_NEAR(node.position().x, 40, 1e-9);
  step(5);
  EXPECT_TRUE(found);
  EXPECT_EQ(node.findAction(tag), nullptr);
}

TEST_F(Actions, FadeOutStartsOpaqueAndFadeInWhereItIs) {
  Node& out = add();
  Node& in = add();
  out.setOpacity(0);
  in.setOpacity(155);
  out.run(fadeOut(1));
  in.run(fadeIn(1));
  // Thirteen steps are a fifth of a second: 255 * 0.8 = 204 going out, whatever the opacity was
  // before, and 155 + 100 * 0.2 = 175 coming in.
  step(13);
  EXPECT_EQ(out.opacity(), 204);
  EXPECT_EQ(in.opacity(), 175);
}

TEST_F(Actions, EasesBendTimeAndEndOnTheMark) {
  const Action move = moveBy(1, {16, 0});
  // The places at half time, of 16 points. easeIn(2) gives 0.5 squared, a quarter, so 4; easeOut
  // takes the inverse power, so 0.25 means the fourth, a sixteenth, so 1. easeBackOut runs past
  // the mark before it settles.
  const std::pair<Action, double> halfWay[] = {{easeIn(2, move), 4},
                                               {easeOut(0.25, move), 1},
                                               {easeOut(2, move), 11.31},
                                               {easeInOut(3, move), 8},
                                               {easeBackOut(move), 17.40},
                                               {easeElasticOut(0.5, move), 15.5},
                                               {easeIn(2, move.reversed()), -4}};
  for (const auto& [action, x] : halfWay) {
    Node& node = add();
    node.run(action);
    step(31);
    EXPECT_NEAR(node.position().x, x, 0.01);
    step(30);
    // The end must be exact, with no tolerance, and lies at -16 for the reversed move.
    EXPECT_EQ(node.position().x, std::copysign(16, x));
  }
}

class Animations : public EngineTest {
 protected:
  Animations() : EngineTest(desktop::phone) {
    director().switchToHighResolution();
    paintWhite("sheet.png", 100, 100);
  }

  static Sprite& addSprite() { return scene().addChild(Sprite::create("sheet.png")); }
  // A tenth of a second each; the frames are told apart by their widths.
  static Action createAnimation_WQ(std::initializer_list<double> widths, bool restore = false) {
    // Each frame is cut from the same corner of one texture and is 10 pixels high, so only the
    // width differs.
    std::vector<Frame> frames;
    for (const double width : widths) {
      frames.push_back({textures().load("sheet.png"), {0, 0, width, 10}});
    }
    return animate(frames, 0.1, restore);
  }
};

TEST_F(Animations, OneRunsOnSeveralSpritesAtOnceAndBackwards) {
  const Action action = createAnimation_WQ({10, 20, 30});
  Sprite& early = addSprite();
  Sprite& late = addSprite();
  Sprite& backwards = addSprite();
  // One action value is given to three sprites, and each must keep its own time. After seven steps
  // the early one is at 0.1 seconds and shows its second frame, while the others are at time zero.
  early.run(action);
  step(6);
  late.run(action);
  backwards.run(action.reversed());
  step();
  EXPECT_EQ(early.frame().cut.width, 20);
  EXPECT_EQ(late.frame().cut.width, 10);
  EXPECT_EQ(backwards.frame().cut.width, 30);
}

TEST_F(Animations, TheOneStartedLastShowsAndThenTheOtherAgain) {
  Sprite& sprite = addSprite();
  sprite.run(forever(createAnimation_WQ({10})));
  step(3);
  sprite.run(createAnimation_WQ({40, 40}));
  // Two frames of 0.1 seconds are 12 steps, and time zero makes 13. Only on the one after does the
  // endless animation show again.
  for (int frame = 0; frame <= 12; ++frame) {
    step();
    ASSERT_EQ(sprite.frame().cut.width, 40);
  }
  step();
  EXPECT_EQ(sprite.frame().cut.width, 10);
}

TEST_F(Animations, FramesArePixelsCutsArePointsAndTheBoxFollows) {
  Sprite& sprite = scene().addChild(Sprite::create("sheet.png", {40, 0, 30, 20}));
  // At high resolution a point is two pixels, so the cut given in points doubles.
  EXPECT_EQ(sprite.frame().cut, (Rect{80, 0, 60, 40}));
  sprite.run(createAnimation_WQ({16}, true));
  step();
  // The frame of 16 x 10 pixels is 8 x 5 points, centred on the node. Six steps later the
  // animation is over, and having been told to restore, it gives back the first cut of 30 x 20.
  EXPECT_EQ(sprite.box(), (Rect{-4, -2.5, 8, 5}));
  step(6);
  EXPECT_EQ(sprite.box(), (Rect{-15, -10, 30, 20}));
}

}  // namespace
}  // namespace engine
