// The order of a frame: touches, procedures and scenes.
#include "engine/engine_test.h"

namespace engine {
namespace {

// Notes what it hears as "name event", with the number of touches for a set.
struct Listener : Layer {
  // Every offer is noted, even one that is refused. With claimsLeftOf at 0 a touch at x = 1 is
  // refused, with 100 it is claimed.
  bool onTouchBegan(const Touch& touch) override {
    hear("offered");
    return touch.location.x < claimsLeftOf;
  }
  void onTouchEnded(const Touch&) override { hear("ended"); }
  void onTouchesBegan(TouchSet touches) override { hear("down " + count(touches)); }
  void onTouchesMoved(TouchSet touches) override { hear("moved " + count(touches)); }
  void onTouchesEnded(TouchSet touches) override { hear("up " + count(touches)); }
  static std::string count(TouchSet touches) { return std::to_string(touches.size()); }

  // Has to be set before the first touch arrives, since calling an empty std::function throws.
  // listen() does so before it sets the touch mode.
  std::function<void(const std::string&)> hear;
  double claimsLeftOf = 0;
};

class Frames : public EngineTest {
 protected:
  Listener& listen(const std::string& name, TouchMode mode, Node& parent = scene()) {
    Listener& listener = parent.addChild(std::make_shared<Listener>());
    listener.hear = [this, name](const std::string& event) { noting(name + " " + event)(); };
    listener.setTouchMode(mode);
    return listener;
  }

  // The callbacks are set before addChild(), because a parent that is already running enters the
  // new child at once. A test that doesn't want that note empties the list with notes() first.
  Puppet& announce(const std::string& name, Node& parent) {
    const auto puppet = std::make_shared<Puppet>();
    puppet->whenEntered = noting(name + " entered");
    puppet->whenLeft = noting(name + " left");
    return parent.addChild(puppet);
  }
};

// The work is asked for in roughly the reverse of the expected order, the scene swap first, so the
// result can only come from the order within a frame and not from the order of the calls.
TEST_F(Frames, GoTouchesActionsProceduresThenTheSceneSwap) {
  const auto next = std::make_shared<Scene>();
  announce("new", *next);
  Puppet& old = announce("old", scene());
  // Throws away "old entered", noted when the node joined the running scene.
  notes();
  director().replaceScene(next);
  old.procedure(noting("procedure")).schedule();
  old.run(note("action"));
  listen("layer", TouchMode::Sets);
  player.press({1, 1});
  step();
  EXPECT_EQ(notes(), (Notes{"layer down 1", "action", "procedure", "old left", "new entered"}));
}

// The procedure and the action are not lost in the pause: both run in the first step after
// resume().
TEST_F(Frames, APausedDirectorOnlyDeliversTouches) {
  Puppet& node = add();
  node.procedure(noting("procedure")).schedule();
  node.run(note("action"));
  listen("layer", TouchMode::Sets);
  director().pause();
  player.tap({1, 1});
  EXPECT_EQ(notes(), (Notes{"layer down 1", "layer up 1"}));
  director().resume();
  step();
  EXPECT_EQ(notes(), (Notes{"action", "procedure"}));
}

// Node a keeps the place it got from its first scheduling, although it had nothing scheduled
// during the first step, so a2 too runs before b. Scheduling a1 twice doesn't run it twice, and an
// interval of 0.001, far shorter than a frame, gives b one call per step and not several.
TEST_F(Frames, ProceduresRunNodeByNodeInTheOrderOfFirstScheduling) {
  Puppet& b = add();
  Puppet& a = add();
  Procedure& first = a.procedure(noting("a1"));
  first.schedule();
  b.procedure(noting("b")).schedule(0.001);
  first.unschedule();
  step();
  EXPECT_EQ(notes(), Notes{"b"});
  first.schedule();
  first.schedule();
  a.procedure(noting("a2")).schedule();
  step();
  EXPECT_EQ(notes(), (Notes{"a1", "a2", "b"}));
}

// The time already waited survives the new interval. At 60 frames a second 0.5 s is 30 frames: 20
// passed under the old interval, 9 more stay silent and the next one ticks. The 60 frames after
// that hold the ticks of frames 60 and 90.
TEST_F(Frames, SchedulingAgainOnlySetsTheInterval) {
  Procedure& procedure = add().procedure(noting("tick"));
  procedure.schedule(9);
  step(20);
  procedure.schedule(0.5);
  step(9);
  EXPECT_EQ(notes(), Notes{});
  step();
  EXPECT_EQ(notes(), Notes{"tick"});
  step(60);
  EXPECT_EQ(notes(), (Notes{"tick", "tick"}));
}

// Both changes happen while the node's procedures are being run. Rescheduling must not give the
// first a second call in the same frame, and the removal must keep the third from being called at
// all, then and in the two later steps.
TEST_F(Frames, AProcedureMayRescheduleItselfOrRemoveItsNode) {
  Puppet& node = add();
  Procedure& restless = node.procedure([&] {
    noting("restless")();
    node.procedures.front().unschedule();
    node.procedures.front().schedule();
  });
  restless.schedule();
  node.procedure([&] { node.remove(); }).schedule();
  node.procedure(noting("too late")).schedule();
  step(3);
  EXPECT_EQ(notes(), Notes{"restless"});
}

// Children enter before their parent's own whenEntered is called. So the first child can remove
// the parent in time to spare both the sibling and the parent their notes. The local shared_ptr
// keeps the parent alive meanwhile.
TEST_F(Frames, ANodeThatItsChildRemovesWhileEnteringIsNotEnteredFurther) {
  const auto parent = std::make_shared<Puppet>();
  parent->whenEntered = noting("parent entered");
  parent->addChild(std::make_shared<Puppet>()).whenEntered = [&] { parent->remove(); };
  announce("sibling", *parent);
  scene().addChild(parent);
  EXPECT_EQ(notes(), Notes{});
}

TEST_F(Frames, ANodeMayRemoveOthersAsItIsDestroyed) {
  struct Owner : Node {
    ~Owner() override {
      // The plain pointers are still good here, because the scene owns these nodes until this loop
      // removes them. The tree therefore changes while one of its nodes is being destroyed.
      for (Node* node : owned) node->remove();
    }
    std::vector<Node*> owned;
  };
  auto& owner = add<Owner>();
  owner.owned = {&add(), &add(), &add()};
  // Watches the last of the three, so that it expires only if the loop in the destructor got to
  // its end. The check waits for a step, which leaves room for nodes that are freed later than
  // they are removed.
  const auto watched = owner.owned.back()->weak_from_this();
  owner.remove();
  step();
  EXPECT_TRUE(watched.expired());
}

// The fade of 0.25 s lasts 15 frames, and the delays of 0.1 s and 0.2 s, 6 and 12 frames, both end
// within it. Each scene can thus show that its actions go on.
TEST_F(Frames, InACrossFadeBothScenesRunAndNoTouchIsDelivered) {
  const auto next = std::make_shared<Scene>();
  announce("new", *next).run(sequence(delay(0.1), note("new acts")));
  announce("old", scene()).run(sequence(delay(0.2), note("old acts")));
  listen("old", TouchMode::Sets);
  listen("new", TouchMode::Sets, *next);
  notes();
  director().replaceScene(next, 0.25);
  step();
  EXPECT_EQ(notes(), Notes{"new entered"});
  player.tap({1, 1});
  // Stays down until after the fade, so that its end reaches a scene that was never told of its
  // beginning.
  player.press({1, 1});
  step(12);
  EXPECT_EQ(notes(), (Notes{"new acts", "old acts"}));
  step();
  EXPECT_EQ(notes(), Notes{"old left"});
  player.lift();  // of a touch that nobody saw begin
  player.tap({1, 1});
  EXPECT_EQ(notes(), (Notes{"new down 1", "new up 1"}));
}

// The fade would take 60 frames and is cut off after 2. Both scenes must still be told that they
// left, the older one first.
TEST_F(Frames, ASceneThatInterruptsACrossFadeLeavesBothOthers) {
  const auto second = std::make_shared<Scene>();
  announce("first", scene());
  announce("second", *second);
  director().replaceScene(second, 1);
  step(2);
  notes();
  director().replaceScene(std::make_shared<Scene>());
  step();
  EXPECT_EQ(notes(), (Notes{"first left", "second left"}));
  EXPECT_FALSE(director().isCrossFading());
}

using Touches = Frames;

// The suite has a name of its own but shares the fixture, as Touches is an alias of Frames.
TEST_F(Touches, GoToMenusThenSingleHandlersThenAsSets) {
  paintWhite("button.png", 20, 20);
  listen("sets", TouchMode::Sets);
  listen("single", TouchMode::Single).claimsLeftOf = 100;
  Node& panel = add();
  Sprite& button = panel.addChild(std::make_shared<ImageMenu>()).addItem("button.png", noting("!"));
  panel.setPosition({50, 50});

  player.tap({50, 50});
  EXPECT_EQ(notes(), Notes{"!"});
  // Begins on the button and ends off it. The menu keeps such a touch to itself: the item doesn't
  // fire and neither listener hears of it.
  player.swipe({50, 50}, {200, 50});
  EXPECT_EQ(notes(), Notes{});
  // Begins at x = 200, off the button and not left of 100, so the single handler refuses it and it
  // goes on to the sets. Ending on the button doesn't fire the item.
  player.swipe({200, 50}, {50, 50}, 1);
  EXPECT_EQ(notes(), (Notes{"single offered", "sets down 1", "sets moved 1", "sets up 1"}));
  // Hiding the item or only the node above it must both let the touch through. At x = 50 the
  // single handler claims it, and the sets get nothing.
  for (Node* hidden : std::initializer_list<Node*>{&button, &panel}) {
    hidden->setVisible(false);
    player.swipe({50, 50}, {51, 50});
    EXPECT_EQ(notes(), (Notes{"single offered", "single ended"}));
    hidden->setVisible(true);
  }
}

TEST_F(Touches, ALayerHearsThemOnceAndOnlyWhileEntered) {
  Listener& layer = listen("layer", TouchMode::Sets);
  // Setting the same mode again must not register the layer twice, or the two touches would be
  // heard twice.
  layer.setTouchMode(TouchMode::Sets);
  player.press({1, 1}, 0);
  player.press({2, 2}, 1);
  step();
  EXPECT_EQ(notes(), Notes{"layer down 2"});
  const auto kept = layer.detach();
  // Ends while the layer is outside the scene, so nobody hears it. Finger 1 is lifted after the
  // return and is heard once, though its lift is repeated.
  player.lift(0);
  step();
  scene().addChild(kept);
  layer.setTouchMode(TouchMode::Sets);
  player.lift(1);
  player.lift(1);
  step();
  EXPECT_EQ(notes(), Notes{"layer up 1"});
}

TEST_F(Touches, AHandlerMayRemoveItselfAndTheOthers) {
  for (const TouchMode mode : {TouchMode::Single, TouchMode::Sets}) {
    Listener& first = listen("first", mode);
    first.claimsLeftOf = 100;
    first.hear = [this](const std::string&) {
      // Removes the layer that owns this very closure. The next line still reads the captured
      // this, and onTouchBegan() reads claimsLeftOf after that, so a removed layer has to live
      // until its handler has returned.
      scene().removeAllChildren();
      noting("heard")();
    };
    listen("second", mode);
    player.tap({1, 1});
    EXPECT_EQ(notes(), Notes{"heard"});
  }
}

}  // namespace
}  // namespace engine
