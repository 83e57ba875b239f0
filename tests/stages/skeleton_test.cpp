// What all stages share.
#include "stages/skeleton/inventory.h"
#include "stages/stage1_layer.h"
#include "stages/stage2_layer.h"
#include "stages/stage4_layer.h"
#include "stages/stage6_1_layer.h"
#include "stages/stage7_layer.h"
#include "stages/stage_test.h"

namespace zibble {
namespace {

using namespace support;

class Scrolling : public StageTest {
 protected:
  // Where the tests put a finger down to drag the room.
  static constexpr Vec2 sky{500, 600};
};

// A tap ripples where it lifts.
bool ripplesAt(Vec2 point) {
  // Only an emitter that is still running at exactly this point counts, so this has to be asked
  // soon after the lift.
  return std::ranges::any_of(stageShowing()->children(), [&](const auto& child) {
    const auto* effect = dynamic_cast<const ParticleSystem*>(child.get());
    return effect && effect->isEmitting() && effect->position() == point;
  });
}

TEST_F(Scrolling, TheRoomFollowsHalfOfEveryStepOfMoreThanTwentyPoints) {
  // A step of 20.9 still moves nothing, so the fraction does not count towards the limit. In {21,
  // -10} one axis is beyond it and both follow by half, giving {10.5, -5}. Stage 1 does not follow
  // sideways, so {40, 30} gives {0, 15}.
  const struct {
    int stage;
    Vec2 step;
    Vec2 followed;
  } cases[] = {{2, {20.9, -20.9}, {0, 0}}, {2, {21, -10}, {10.5, -5}}, {1, {40, 30}, {0, 15}}};
  for (const auto& drag : cases) {
    playTo(drag.stage, drag.stage == 1 ? int{Stage1Layer::UpperFloor} : Stage2Layer::FindCloud);
    player().wait(1);
    const Vec2 before = gl_pBgScroll;
    player().press(sky);
    player().move(sky + drag.step);
    player().waitFrames(1);
    EXPECT_EQ(gl_pBgScroll - before, drag.followed);
  }
}

TEST_F(Scrolling, AFlingGlidesOnUnlessTheFingerRested) {
  for (const bool rested : {false, true}) {
    playTo(1, Stage1Layer::UpperFloor);
    player().wait(1);
    player().press(sky);
    player().move(sky + Vec2{0, 30});
    // Ten frames without a move make the finger rest. The step of 30 moves the room 15 points
    // while the finger is down; a lift after one frame then adds a glide of 5 * 30 = 150, and a
    // lift after the rest adds nothing.
    player().waitFrames(rested ? 10 : 1);
    const double released = gl_pBgScroll.y;
    player().lift();
    player().wait(2);
    EXPECT_NEAR(gl_pBgScroll.y - released, rested ? 0 : 5 * 30, 1);
  }
}

TEST_F(Scrolling, TheRoomSpringsBackFromEitherLimit) {
  playTo(1, Stage1Layer::UpperFloor);
  // A swipe of 600 points runs past the end of the room. It has to settle at y = -20 at this limit
  // and at -236 at the other, however far it was thrown.
  player().swipe({500, 100}, {500, 700});
  player().wait(2);
  EXPECT_EQ(gl_pBgScroll, (Vec2{0, -20}));
  player().swipe({500, 700}, {500, 100});
  player().wait(2);
  EXPECT_EQ(gl_pBgScroll, (Vec2{0, -236}));
}

// A second finger that comes and goes during a drag, like the mouse's right button, makes no tap,
// whichever finger lifts first. The next touch is a new gesture, and its tap counts.
TEST_F(Scrolling, ASecondFingerDuringADragMakesNoTap) {
  using enum Stage1Layer::Object;
  for (const int firstUp : {1, 0}) {
    playTo(1, Stage1Layer::UpperFloor);
    ASSERT_TRUE(scripted().bringIntoView(Lid));
    player().wait(1);
    const Vec2 start = onScreen(Lid);
    const Vec2 end = start - Vec2{0, 80};
    player().press(start);
    for (int step = 1; step <= 4; ++step) {
      player().waitFrames(1);
      // The finger takes four steps of 20 points with a frame after each, so the game sees a drag
      // and not one jump.
      player().move(start + (end - start) * step / 4);
    }
    player().waitFrames(1);
    player().press(end, 1);
    player().waitFrames(1);
    // The window point less the scroll is the place in the room. The finger must still be over the
    // lid, or the absence of an arrow below would prove nothing.
    ASSERT_EQ(stage().objectAt(end - gl_pBgScroll), Lid);
    for (const int finger : {firstUp, 1 - firstUp}) {
      player().lift(finger);
      player().waitFrames(1);
      EXPECT_EQ(gl_iBgScroll_Mode, Mode::FreePlay) << "lift of " << finger;
      EXPECT_FALSE(ripplesAt(end)) << "lift of " << finger;
    }

    player().wait(1);
    // The drag has moved the room, so the lid is looked up again.
    const Vec2 lid = onScreen(Lid);
    player().tap(lid);
    EXPECT_EQ(gl_iBgScroll_Mode, Mode::Command);
    EXPECT_TRUE(ripplesAt(lid));
  }
}

// Fingers on the glass, each put down, dragged and lifted on its own.
class Glass {
 public:
  // The player is that of whichever game is running.
  explicit Glass(std::function<Player&()> player) : player_(std::move(player)) {}

  void rest(int finger, Vec2 at) {
    // The place is kept because lift() looks for the ripple there.
    at_[finger] = at;
    player_().press(at, finger);
    player_().waitFrames(1);
  }
  // Down, and 80 points down the window in four steps. It stays down.
  void drag(int finger, Vec2 from) {
    rest(finger, from);
    for (int step = 1; step <= 4; ++step) {
      // The steps add up from the starting point: 20.5, 41, 61.5 and 82 points down.
      at_[finger] = from - Vec2{0, 20.5 * step};
      player_().move(at_[finger], finger);
      player_().waitFrames(1);
    }
  }
  // Whether the lift was a tap, which ripples where it lifts.
  bool lift(int finger) {
    // A ripple left over from an earlier tap at this place would make any lift look like a tap.
    EXPECT_FALSE(ripplesAt(at_[finger])) << "finger " << finger << " before its lift";
    player_().lift(finger);
    player_().waitFrames(1);
    return ripplesAt(at_[finger]);
  }
  bool tap(int finger, Vec2 at) {
    rest(finger, at);
    return lift(finger);
  }
  // Lifted in one frame, in this order: where the set rippled, if it did.
  std::optional<int> liftTogether(std::initializer_list<int> fingers) {
    // No frame runs between the lifts, so the game meets them together. The result is the first
    // finger, in the order given, whose place ripples.
    for (const int finger : fingers) player_().lift(finger);
    player_().waitFrames(1);
    const auto rippled = std::ranges::find_if(fingers, [this](int f) { return ripplesAt(at_[f]); });
    return rippled == fingers.end() ? std::nullopt : std::optional(*rippled);
  }
  Vec2 at(int finger) { return at_[finger]; }

 private:
  // Asked again at each use, because the stories start new games while the Glass lives on.
  std::function<Player&()> player_;
  std::map<int, Vec2> at_;
};

// A lift is a tap unless its own finger dragged the room, or it went down while a finger that had
// dragged the room was still down. A thumb resting on the edge of a tablet, or on the speed button,
// or left down from an earthquake, must not silence the taps of the other fingers.
TEST_F(Scrolling, ALiftIsATapUnlessItsFingerDraggedOrJoinedADrag) {
  using enum Stage1Layer::Object;
  enum Finger { Thumb = 5, Dragger, Newcomer, Tapper, Other };
  // Where a thumb rests, at the bottom of the window.
  constexpr Vec2 edge{512, 4};
  const auto upperFloor = [this] {
    playTo(1, Stage1Layer::UpperFloor);
    ASSERT_TRUE(scripted().bringIntoView(Lid));
    player().wait(1);
  };
  // Lifted on the lid, a tap opens its arrow; a second tap a second later closes it.
  const auto tapsLid = [](Glass& glass, Mode after) {
    // The tap runs its frame before the mode is read. The caller passes Command where the arrow
    // should open and FreePlay where it should close.
    const bool tapped = glass.tap(Tapper, onScreen(Lid));
    return tapped && gl_iBgScroll_Mode == after;
  };
  const auto tapsHero = [](Glass& glass) {
    // The hero's box is in room coordinates; adding the scroll gives the point in the window. The
    // flag is read only after the tap.
    return glass.tap(Tapper, stage().heroBox().centre() + gl_pBgScroll) && isHeroAc_ing;
  };
  // The picture must be showing, since the pointer is followed unchecked. The stories wait for a
  // button before they ask for its place.
  const auto button = [](const char* picture) { return centreOnScreen(*spriteShowing(picture)); };

  // Each story starts its own game, then puts its fingers down in the order that matters. Most of
  // them end with a tap that has to work.
  const struct {
    const char* story;
    std::function<void(Glass&)> play;
  } cases[] = {
      {"one finger drags and lifts, then taps",
       [&](Glass& glass) {
         upperFloor();
         glass.drag(Dragger, sky);
         EXPECT_FALSE(glass.lift(Dragger));
         player().wait(1);
         EXPECT_TRUE(tapsLid(glass, Mode::Command));
       }},
      {"a finger rests while another drags, lifts and taps twice, and lifts last",
       [&](Glass& glass) {
         upperFloor();
         glass.rest(Thumb, edge);
         glass.drag(Dragger, sky);
         EXPECT_FALSE(glass.lift(Dragger));
         player().wait(1);
         EXPECT_TRUE(tapsLid(glass, Mode::Command));
         player().wait(1);
         EXPECT_TRUE(tapsLid(glass, Mode::FreePlay));
         player().wait(1);
         // The thumb was down during the whole drag but did not move itself, so even its late lift
         // is a tap.
         EXPECT_TRUE(glass.lift(Thumb));
       }},
      {"a finger lands during a drag and outlasts it while a third one taps",
       [&](Glass& glass) {
         upperFloor();
         glass.drag(Dragger, sky);
         // This finger joins a drag that is under way. Its own lift stays silent even after the
         // dragger has gone, while a finger put down after the dragger's lift taps as usual.
         glass.rest(Newcomer, edge);
         EXPECT_FALSE(glass.lift(Dragger));
         player().wait(1);
         EXPECT_TRUE(tapsLid(glass, Mode::Command));
         player().wait(1);
         EXPECT_FALSE(glass.lift(Newcomer));
       }},
      {"a thumb holds the speed button into free play while another finger drags and taps",
       [&](Glass& glass) {
         enterStage(1);
         // The stage is entered without skipping ahead, because the thumb has to go down on the
         // button before free play begins.
         ASSERT_TRUE(player().waitUntil([] { return spriteShowing(button::speed); }, 2));
         glass.rest(Thumb, button(button::speed));
         ASSERT_TRUE(player().waitUntil(isFreePlay, 10));
         ASSERT_TRUE(scripted().bringIntoView(Lid));
         player().wait(1);
         glass.drag(Dragger, sky);
         EXPECT_FALSE(glass.lift(Dragger));
         player().wait(1);
         // The thumb is still down here. It neither dragged nor joined a drag, so it must not hold
         // back the other finger's tap.
         EXPECT_TRUE(tapsLid(glass, Mode::Command));
       }},
      {"a finger rests on the lid while another drags, and both lift in one frame, in either order",
       [&](Glass& glass) {
         for (const auto& order : {std::array{Dragger, Thumb}, std::array{Thumb, Dragger}}) {
           SCOPED_TRACE(order[0] == Thumb ? "the thumb first" : "the dragger first");
           upperFloor();
           // The drag shifts the room under the resting thumb. The start 20 points lower keeps the
           // thumb on the lid, which the check below confirms.
           glass.rest(Thumb, onScreen(Lid) - Vec2{0, 20});
           glass.drag(Dragger, sky);
           ASSERT_EQ(stage().objectAt(glass.at(Thumb) - gl_pBgScroll), Lid);
           // Only the thumb's lift is a tap, and it opens the lid's arrow whether it comes before
           // or after the dragger's.
           EXPECT_EQ(glass.liftTogether({order[0], order[1]}), Thumb);
           EXPECT_EQ(gl_iBgScroll_Mode, Mode::Command);
         }
       }},
      {"a finger lands on the lid during a drag, and both lift in one frame, in either order",
       [&](Glass& glass) {
         for (const auto& order : {std::array{Dragger, Newcomer}, std::array{Newcomer, Dragger}}) {
           SCOPED_TRACE(order[0] == Dragger ? "the dragger first" : "the newcomer first");
           upperFloor();
           glass.drag(Dragger, sky);
           // The finger lands after the room has moved, so the lid's present place is right
           // without an offset.
           glass.rest(Newcomer, onScreen(Lid));
           ASSERT_EQ(stage().objectAt(glass.at(Newcomer) - gl_pBgScroll), Lid);
           // The dragger moved the room and the newcomer joined it, so neither order may give a
           // ripple or an arrow.
           EXPECT_EQ(glass.liftTogether({order[0], order[1]}), std::nullopt);
           EXPECT_EQ(gl_iBgScroll_Mode, Mode::FreePlay);
         }
       }},
      {"a drag that the pause menu cut off, and a finger put down under the menu",
       [&](Glass& glass) {
         upperFloor();
         glass.drag(Dragger, sky);
         // A third finger opens the menu while the dragger is still down. The dragger then lifts
         // under the menu, and that must not count as a tap.
         glass.tap(Other, button(button::pause));
         ASSERT_TRUE(player().waitUntil([] { return spriteShowing(button::resume); }, 1));
         EXPECT_FALSE(glass.lift(Dragger));
         // Pressed under the menu but lifted after it has closed: this finger took no part in the
         // drag, so its lift opens the arrow.
         glass.rest(Tapper, onScreen(Lid));
         glass.tap(Other, button(button::resume));
         ASSERT_TRUE(player().waitUntil([] { return !gl_isSubMenu; }, 1));
         EXPECT_TRUE(glass.lift(Tapper));
         EXPECT_EQ(gl_iBgScroll_Mode, Mode::Command);
       }},
      {"a drag that a quake cut off, and a finger left down from holding the quake",
       [&](Glass& glass) {
         playTo(4, Stage4Layer::Arrived);
         glass.drag(Dragger, sky);
         // The quake comes in its own time, hence the long limit. It starts while the dragger is
         // down.
         ASSERT_TRUE(player().waitUntil([] { return gl_isEarthquake; }, 120));
         EXPECT_FALSE(glass.lift(Dragger));
         glass.rest(Thumb, edge);
         // The two resting fingers hold the quake, and success is required further down. One of
         // them lifts as a tap; the other stays down through the next drag and the tap on the
         // hero.
         glass.rest(Newcomer, edge);
         ASSERT_TRUE(player().waitUntil(isFreePlay, 10));
         ASSERT_TRUE(gl_isEarthquake_Success);
         EXPECT_TRUE(glass.lift(Newcomer));
         player().wait(1);
         glass.drag(Dragger, sky);
         EXPECT_FALSE(glass.lift(Dragger));
         player().wait(1);
         EXPECT_TRUE(tapsHero(glass));
       }},
  };
  for (const auto& touches : cases) {
    SCOPED_TRACE(touches.story);
    Glass glass([this]() -> Player& { return player(); });
    touches.play(glass);
  }
}

TEST_F(Scrolling, AFingerHeldThroughAQuakeDoesNotThrowTheRoom) {
  playTo(2, Stage2Layer::FindCloud);
  ASSERT_TRUE(scripted().playUntil([] { return gl_isEarthquake; }));
  player().press(sky, 0);
  // Both fingers are down for the quake and stay where they are until free play returns.
  player().press(sky, 1);
  ASSERT_TRUE(player().waitUntil(isFreePlay));
  player().lift(1);
  player().waitFrames(1);
  const Vec2 before = gl_pBgScroll;
  // A move of one point is too small for the room to follow. If the room moves here, it measured
  // from a place remembered from before.
  player().move(sky + Vec2{1, 1}, 0);
  player().waitFrames(1);
  EXPECT_EQ(gl_pBgScroll, before);
}

TEST_F(Scrolling, ASpringBackDoesNotKeepTheAutomaticScrollFromArriving) {
  playTo(2, Stage2Layer::Untie, {.device = desktop::phoneLow});
  // Let go at the right-hand limit while a quake's scroll is due to keep the room there.
  player().press({400, 300});
  // The finger pulls 400 points to the left, past the right-hand limit, and stays down while the
  // scroll is started.
  player().move({0, 300});
  player().wait(0.5);
  // The target's x is the present one, beyond the limit. The spring back pulls away from it after
  // the lift, yet the scroll must still report its end.
  RoomScroll::scrollTo({gl_pBgScroll.x, farthestScroll().y});
  player().lift();
  EXPECT_TRUE(player().waitUntil([] { return !gl_isBgMove; }, 3));
}

using Arrow = StageTest;

TEST_F(Arrow, ASwipeMustGetFarEnoughAndStayInItsLane) {
  // The lid wants a swipe downwards: 40 points are too few and 41 are enough. Sideways, 79 points
  // are still in the lane and 80 are not. A swipe upwards fails at any of these lengths.
  const struct {
    Vec2 to;
    bool obeys;
  } cases[] = {{{0, -40}, false},
               {{0, -41}, true},
               {{79, -60}, true},
               {{80, -60}, false},
               {{0, 100}, false}};
  for (const auto& swipe : cases) {
    playTo(1, Stage1Layer::UpperFloor);
    ASSERT_TRUE(scripted().tap(Stage1Layer::Lid));
    player().wait(1);
    const Vec2 centre = onScreen(Stage1Layer::Lid);
    player().swipe(centre, centre + swipe.to, 1);
    // The arrow closes either way; only whether the lid starts to play tells an obeyed swipe from
    // a failed one.
    EXPECT_EQ(gl_iBgScroll_Mode, Mode::FreePlay);
    EXPECT_EQ(stage().isPlaying(Stage1Layer::Lid), swipe.obeys) << swipe.to.x << ", " << swipe.to.y;
  }
}

TEST_F(Arrow, ItOutlastsAQuickSecondTapOnItsObject) {
  playTo(1, Stage1Layer::UpperFloor);
  ASSERT_TRUE(scripted().tap(Stage1Layer::Lid));
  // This tap follows the first at once and must leave the arrow open. The same tap 0.7 s later
  // closes it.
  player().tap(onScreen(Stage1Layer::Lid));
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::Command);
  player().wait(0.7);
  player().tap(onScreen(Stage1Layer::Lid));
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::FreePlay);
}

TEST_F(Arrow, OpeningItAgainAndAgainDoesNotBlowTheObjectUp) {
  playTo(7, Stage7Layer::OnTheWall);
  // The first arrow stays open for 20 frames, the others for 2, so the object is caught in the
  // middle of changing its size. If each opening took the size it found as the normal one, the
  // errors would add up.
  for (const int framesOpen : {20, 2, 2, 2, 2}) {
    player().tap(onScreen(Stage7Layer::LeftRiser));
    ASSERT_EQ(gl_iBgScroll_Mode, Mode::Command);
    player().waitFrames(framesOpen);
    player().tap(ScriptedPlayer::emptySpot());
  }
  player().wait(1);
  EXPECT_EQ(stage().object(Stage7Layer::LeftRiser).scale(), 1);
}

using Ring = StageTest;

TEST_F(Ring, ClosedWithNothingChosenPutsTheObjectBackAndUsesNothing) {
  using enum Stage1Layer::Object;
  playTo(1, Stage1Layer::UpperFloor);
  ASSERT_TRUE(scripted().tap(LowerSocket));
  // The ring has to be open and its opening movement over, so that the tap beside it is not
  // ignored.
  ASSERT_TRUE(player().waitUntil([] { return gl_isInvenOpen && !gl_isInvenOpenAc; }, 2));
  const Sprite& socket = stage().object(LowerSocket);
  const ColourLayer& veil = *findNode<ColourLayer>(socket.parent());
  ASSERT_TRUE(veil.isVisible());
  // Choosing lifts the object above the veil by its z. Closing has to undo both, the veil and the
  // z.
  ASSERT_EQ(socket.z(), selectedZ);

  player().tap(ScriptedPlayer::emptySpot());
  player().wait(1);
  EXPECT_FALSE(gl_isInvenOpen);
  EXPECT_FALSE(veil.isVisible());
  EXPECT_EQ(socket.z(), objectZ);
  // Counts cannot be negative, so a sum of 0 means that neither sound was played.
  EXPECT_EQ(timesPlayed(Sound::ObjectAppear) + timesPlayed(Sound::Miss), 0);
  EXPECT_EQ(stateOf(LowerSocket), ObjState::WantsItem);
}

using EventThatCutsIn = StageTest;

TEST_F(EventThatCutsIn, ClosesAnOpenArrowAndForgetsItsSwipe) {
  using enum Stage4Layer::Object;
  playTo(4, Stage4Layer::Arrived);
  ASSERT_TRUE(scripted().playUntil([] { return stateOf(BackStone) == ObjState::WantsSwipe; }));
  ASSERT_TRUE(scripted().dragTo({-200, 0}));
  // This swipe is what leads to the event. The arrow on the stalactite is opened in the time
  // before it begins.
  ASSERT_TRUE(scripted().swipe(BackStone));
  ASSERT_TRUE(scripted().tap(Stalactite));
  player().press(onScreen(Stalactite));
  // The finger has moved far enough for the swipe to count but is not lifted, so the success is
  // still waiting when the event cuts in.
  player().move(onScreen(Stalactite) + Vec2{100, 0});
  player().waitFrames(1);
  ASSERT_TRUE(gl_isCmdSuccess);

  ASSERT_TRUE(player().waitUntil([] { return gl_iMission == Stage4Layer::Approaching; }, 2));
  EXPECT_EQ(spriteShowing("ui/ui_cmd2.png"), nullptr);
  EXPECT_EQ(stage().object(Stalactite).z(), objectZ);
  // A success left standing would be taken for a swipe on the next arrow.
  EXPECT_FALSE(gl_isCmdSuccess);
}

// The frame closes the ring, and uses what was chosen in it: a plant grows under the climb.
TEST_F(EventThatCutsIn, LeavesAnOpenRingToTheFrameWhichUsesItsChoice) {
  using enum Stage6_1Layer::Object;
  playTo(shaftStage, Stage6_1Layer::Planting, {}, ShaftStep::Plants);
  ASSERT_TRUE(scripted().playUntil([] { return isDone(LowLeftSpot); }));
  player().wait(3);
  ASSERT_TRUE(scripted().dragTo({0, -420}));
  ASSERT_TRUE(scripted().useSkill(HighLeftSpot, Skill::Green));
  ASSERT_TRUE(player().waitUntil([] { return isDone(HighLeftSpot); }, 1));
  // The plant takes 1.8 s to grow, and a choice 0.6 s to come back.
  const long planted = host().frames();
  ASSERT_TRUE(scripted().tap(HighRightSpot));
  player().wait(0.5);
  player().tap(*spriteShowing(button::skills));
  // Choosing 1.5 s after planting makes the choice due at 1.5 + 0.6 = 2.1 s. The plant is grown at
  // 1.8 s, so the event begins while the ring still has its answer to give.
  player().waitUntil([&] { return host().frames() - planted > framesIn(1.5); });
  player().tap(*spriteShowing("ui/ui_marble_4.png"));
  ASSERT_EQ(gl_iInven_Select_Skill, Skill::Green);

  ASSERT_TRUE(player().waitUntil([] { return gl_iMission == Stage6_1Layer::LeftClimb; }, 0.5));
  player().wait(1);
  EXPECT_EQ(spriteShowing("ui/ui_back.png"), nullptr);
  // The ring has closed by now and must not have put FreePlay over the event's mode. The spot
  // being done shows that the choice was used all the same.
  EXPECT_EQ(gl_iBgScroll_Mode, Mode::Event);
  EXPECT_TRUE(isDone(HighRightSpot));
  EXPECT_TRUE(scripted().finishStep());
}

using Zibble = StageTest;

TEST_F(Zibble, GetsBoredAfterTenSecondsAndLetsGoOfTheSheetWhenTapped) {
  constexpr const char* bored = "hero/all_char_p_wait_2.png";
  playTo(2, Stage2Layer::Untie);
  player().wait(9);
  EXPECT_EQ(spriteShowing(bored), nullptr);
  // 9 + 1.1 = 10.1 s, just past the limit.
  player().wait(1.1);
  ASSERT_NE(spriteShowing(bored), nullptr);
  // A weak pointer watches the texture without keeping it alive. A shared one would itself stop
  // the sheet from being released.
  const std::weak_ptr<Texture> sheet = spriteShowing(bored)->frame().texture;

  ASSERT_TRUE(scripted().tapHero());
  player().waitFrames(2);
  EXPECT_TRUE(sheet.expired());
}

TEST_F(Zibble, DoesNotBringAReactionAlongFromAnotherStage) {
  launch();
  gl_iGame_Stage = 2;
  // Set before the scene exists, as if left over from the stage before. The hero must show his
  // waiting picture and not this reaction.
  gl_Hero_Action = Reaction::Absorb;
  director().replaceScene(GameScene::init());
  player().wait(1);
  EXPECT_NE(spriteShowing("hero/all_char_p_wait_1.png"), nullptr);
}

using Animation = GameTest;

TEST_F(Animation, FramesAreCutRowByRowAndHalvedOnlyInTheHalfSizeArt) {
  constexpr const char* sheet = "hero/all_char_p_standup.png";
  // The sheet has four frames of 75 by 164 in a row. The eleventh has index 10, so it lies in
  // column 2 of row 2, at {150, 328}. In the half-size art 75 becomes 37, which puts it at {74,
  // 164}, and the offset is halved as well.
  const struct {
    desktop::Device device;
    Rect eleventh;
    Vec2 offset;
  } cases[] = {{desktop::phone, {150, 328, 75, 164}, {-60, -4}},
               {desktop::phoneLow, {74, 164, 37, 82}, {-30, -2}}};
  for (const auto& device : cases) {
    launch({.device = device.device});
    ImageDictionary images;
    const Action built = images.createAnimation_WQ(1, {sheet, 75, 164, 11, 4, 0.2, {-60, -4}});
    // A key that holds an animation keeps it.
    const Action again = images.createAnimation_WQ(1, {sheet, 218, 164, 11, 4, 0.2});
    for (const Action& animation : {built, again}) {
      const auto hero = Sprite::create(sheet);
      const bool stopped = false;
      // With 0.2 s a frame the eleventh runs from 2.0 to 2.2 s, and 2.1 s is its middle, clear of
      // rounding at either end.
      animation.start(*hero)->seek({*hero, stopped}, 10 * 0.2 + 0.1);
      EXPECT_EQ(hero->frame().cut, device.eleventh) << device.device.name;
      EXPECT_EQ(hero->frame().offset, device.offset) << device.device.name;
    }
  }
}

TEST(Inventory, AUsedItemLeavesNoGapAndOneThatIsNotHeldChangesNothing) {
  // Only the first count slots are held items. Using 1 out of {1, 2, 3} moves the rest forward and
  // leaves an old 3 in the third slot, which the count of 2 excludes.
  const struct {
    std::vector<int> held;
    int used;
    std::vector<int> slots;  // all seven afterwards
    int count;
  } cases[] = {{{2}, 2, {-1, -1, -1, -1, -1, -1, -1}, 0},
               {{1, 2, 3}, 3, {1, 2, -1, -1, -1, -1, -1}, 2},
               {{1, 2, 3}, 1, {2, 3, 3, -1, -1, -1, -1}, 2},
               {{1, 2}, 4, {1, 2, -1, -1, -1, -1, -1}, 2}};
  for (const auto& use : cases) {
    // The inventory is global and no fixture resets it here, so each case empties it first.
    gl_iInven_Item.fill(noItem);
    gl_iInvenItem_Cnt = 0;
    for (const int item : use.held) insert_InvenItem(item);
    delete_InvenItem(use.used);
    EXPECT_EQ(std::vector(gl_iInven_Item.begin(), gl_iInven_Item.end()), use.slots) << use.used;
    EXPECT_EQ(gl_iInvenItem_Cnt, use.count) << use.used;
  }
}

}  // namespace
}  // namespace zibble
