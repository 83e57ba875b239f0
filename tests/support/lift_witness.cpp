#include "support/lift_witness.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/director.h"
#include "engine/particle_system.h"
#include "stages/shaft.h"
#include "stages/stage1_layer.h"
#include "stages/stage2_layer.h"
#include "stages/stage3_layer.h"
#include "stages/stage4_layer.h"
#include "stages/stage5_layer.h"
#include "stages/stage6_1_layer.h"
#include "stages/stage6_layer.h"
#include "stages/stage7_layer.h"
#include "support/player.h"
#include "support/sight.h"

namespace support {
using namespace zibble;
namespace {

constexpr const char* rippleDescription = "effect/effect_touch.plist";
constexpr int overEverything = std::numeric_limits<int>::max();  // it draws nothing

std::string nameOfStage() {
  std::string name = "stage " + std::to_string(gl_iGame_Stage);
  if (gl_iGame_Stage != shaftStage) return name;
  return name + ", step " + std::to_string(static_cast<int>(gl_iScene_Step));
}

std::string nameOfPoint(Vec2 point) {
  return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) +
         ")";
}

// Unless the pause menu, the earthquake's finger count or the ring takes it, the stage ripples
// where a tap lifts.
bool tapRipples() {
  return !gl_isSubMenu && !gl_isEarthquake && gl_iBgScroll_Mode != Mode::FingerCount &&
         gl_iBgScroll_Mode != Mode::Inventory;
}

// What a tap in free play reaches in a mission.
struct Reach {
  bool hero = false;           // Zibble answers a tap on him while he idles
  bool heroInTheWay = true;    // and a tap on him reaches nothing behind him
  bool objects = true;         // else the first object under the finger is selected
  bool everyTapPokes = false;  // he lies on the floor, and every tap pokes him
};

template <typename Stage>
bool is(const StageLayer& stage) {
  return dynamic_cast<const Stage*>(&stage) != nullptr;
}

bool isOneOf(int mission, std::initializer_list<int> missions) {
  return std::ranges::find(missions, mission) != missions.end();
}

Reach reachIn(const StageLayer& stage, int mission) {
  if (is<Stage1Layer>(stage)) {
    if (mission == Stage1Layer::Lying) return {.objects = false, .everyTapPokes = true};
    return {.hero = isOneOf(mission, {Stage1Layer::UpperFloor, Stage1Layer::LowerFloor})};
  }
  // Stage 2 hears taps only in the mission in which the cloud is untied.
  if (is<Stage2Layer>(stage)) {
    return mission == Stage2Layer::Untie ? Reach{.hero = true} : Reach{.objects = false};
  }
  if (is<Stage3Layer>(stage)) return {.hero = mission == Stage3Layer::Water};
  if (is<Stage4Layer>(stage)) {
    return {.hero = isOneOf(mission, {Stage4Layer::Arrived, Stage4Layer::Exploring})};
  }
  if (is<Stage5Layer>(stage)) {
    return {.hero = isOneOf(mission, {Stage5Layer::Arrived, Stage5Layer::ShutIn})};
  }
  if (is<Stage6Layer>(stage)) {
    return {.hero = isOneOf(mission, {Stage6Layer::OnTop, Stage6Layer::AtTheBottom})};
  }
  // In the tunnel he is out of sight, and so out of the way.
  if (is<Stage6_1Layer>(stage)) {
    return {.hero = mission == Stage6_1Layer::Planting,
            .heroInTheWay = mission != Stage6_1Layer::InTheTunnel};
  }
  if (is<Stage7Layer>(stage)) return {.hero = mission == Stage7Layer::OnTheWall};
  throw std::logic_error("a stage that the witness does not know");
}

}  // namespace

// Hears every set that the layers listed before it have heard, and claims nothing.
class LiftWitness::Ear : public Layer {
 public:
  explicit Ear(std::function<void(Heard, TouchSet)> hear) : hear_(std::move(hear)) {}

  // From now on it hears each set after the layers that are listed already, and before those that
  // are listed later.
  void listen() { setTouchMode(TouchMode::Sets); }

 private:
  void onTouchesBegan(TouchSet touches) override { hear_(Heard::Began, touches); }
  void onTouchesMoved(TouchSet touches) override { hear_(Heard::Moved, touches); }
  void onTouchesEnded(TouchSet touches) override { hear_(Heard::Ended, touches); }

  std::function<void(Heard, TouchSet)> hear_;
};

LiftWitness::LiftWitness(int first, int count)
    : first_(first),
      count_(count),
      before_(
          std::make_shared<Ear>([this](Heard heard, TouchSet set) { hearBefore(heard, set); })) {
  if (findNode<StageLayer>()) throw std::logic_error("a stage would hear the touches first");
  before_->listen();
}

LiftWitness::~LiftWitness() {
  before_->remove();
  if (after_) after_->remove();
}

void LiftWitness::look() {
  if (miss_) throw std::runtime_error(*std::exchange(miss_, std::nullopt));
  follow(stageShowing());
}

// The ears belong to the scene of the stage in view, and to no other.
void LiftWitness::follow(const StageLayer* stage) {
  if (stage_.lock().get() != stage) {
    down_.clear();
    handling_.reset();
    if (after_) after_->remove();
    after_ = nullptr;
    stage_.reset();
    if (stage) {
      stage_ = std::static_pointer_cast<const StageLayer>(stage->shared_from_this());
      // Both steps in the shaft ripple once more at the end of every touch, drags included.
      ripplesAfterEveryTouch_ = dynamic_cast<const Shaft*>(stage) != nullptr;
      after_ = std::make_shared<Ear>([this](Heard heard, TouchSet set) { hearAfter(heard, set); });
      after_->listen();
    }
  }
  Scene* scene = stage ? director().runningScene() : nullptr;
  for (const auto& ear : {before_, after_}) {
    if (!ear || ear->parent() == scene) continue;
    ear->remove();
    if (scene) scene->addChild(ear, overEverything);
  }
}

void LiftWitness::hearBefore(Heard heard, TouchSet touches) {
  handling_ =
      Handling{.heard = heard,
               .first = touches.front(),
               .drag = {_touchPressedPoint, _touchDragedPoint, _touchMovingPoint, _isTouchDraged}};
  switch (heard) {
    case Heard::Began: {
      // A finger that goes down again, its lift unheard, starts afresh, as it does for the stage.
      for (const Touch& touch : touches) down_.erase(touch.finger);
      const Known afterDrag = joinsAfterDrag();
      for (const Touch& touch : touches) down_.emplace(touch.finger, Finger{Known::No, afterDrag});
      break;
    }
    case Heard::Moved:
      for (const Touch& touch : touches) down_.try_emplace(touch.finger);
      break;
    case Heard::Ended:
      handling_->lift = liftToJudge(touches);
      for (const Touch& touch : touches) down_.erase(touch.finger);
      break;
  }
}

void LiftWitness::hearAfter(Heard heard, TouchSet touches) {
  const auto handling = std::exchange(handling_, std::nullopt);
  if (!handling || handling->heard != heard || handling->first.finger != touches.front().finger) {
    return;
  }
  if (heard == Heard::Moved) {
    const DragTrace now{_touchPressedPoint, _touchDragedPoint, _touchMovingPoint, _isTouchDraged};
    const Known step = dragStep(handling->drag, now, handling->first.location);
    Known& dragged = down_[handling->first.finger].dragged;
    if (step == Known::Yes || (step == Known::Unsure && dragged == Known::No)) dragged = step;
  }
  if (handling->lift) judge(*handling->lift);
}

// A drag step leaves the step from the finger's last point, and the finger's point as both its
// latest and its last. A finger that is where it last was has made no step.
LiftWitness::Known LiftWitness::dragStep(const DragTrace& before, const DragTrace& after,
                                         Vec2 point) {
  const DragTrace step{point, point, point - before.pressed, true};
  if (after != step || before.pressed == point) return Known::No;
  // Taking hold of the room again would change only the last point.
  const bool onlyHeld =
      before.dragged == after.dragged && before.moving == after.moving && before.isDragged;
  return onlyHeld ? Known::Unsure : Known::Yes;
}

LiftWitness::Known LiftWitness::joinsAfterDrag() const {
  // A finger that went down before the stage came into view has made no drag step in it unheard,
  // since every move of it since then has come by.
  bool unsure = false;
  for (const auto& [number, finger] : down_) {
    if (finger.dragged == Known::Yes) return Known::Yes;
    unsure = unsure || finger.dragged == Known::Unsure;
  }
  return unsure ? Known::Unsure : Known::No;
}

LiftWitness::Known LiftWitness::isTap(int finger) const {
  const auto found = down_.find(finger);
  if (found == down_.end()) return Known::Unsure;
  const auto [dragged, wentDownAfterDrag] = found->second;
  if (dragged == Known::Yes || wentDownAfterDrag == Known::Yes) return Known::No;
  return dragged == Known::No && wentDownAfterDrag == Known::No ? Known::Yes : Known::Unsure;
}

// Fingers that lift in one frame are one tap if any of their lifts is one, at the first such.
std::optional<LiftWitness::Lift> LiftWitness::liftToJudge(TouchSet touches) const {
  const bool watched = std::ranges::any_of(touches, [this](const Touch& touch) {
    return touch.finger >= first_ && touch.finger < first_ + count_;
  });
  if (!watched) return std::nullopt;
  // The first finger whose lift is a tap decides the set, so each one before it must be known.
  const Touch* tapping = nullptr;
  for (const Touch& touch : touches) {
    const Known tap = isTap(touch.finger);
    if (tap == Known::Unsure) return std::nullopt;
    if (tap == Known::Yes) {
      tapping = &touch;
      break;
    }
  }
  Lift lift{.touch = tapping ? *tapping : touches.front(), .tap = tapping != nullptr};
  if (touches.size() > 1) {
    for (const Touch& touch : touches) {
      lift.fingers += (lift.fingers.empty() ? "" : ", ") + std::to_string(touch.finger);
    }
  }
  if (lift.tap ? tapRipples() : !ripplesAfterEveryTouch_) lift.ripple = ripple();
  if (isFreePlay()) {
    lift.answer = answer();
    lift.mustAnswer = lift.tap && mustAnswer(lift.touch.location);
  }
  if (!lift.ripple && !lift.answer) return std::nullopt;
  return lift;
}

// Zibble answers a tap on him in the missions in which he does so, while he idles, and stands in
// the way of the objects behind him. Otherwise the first object under the finger is selected, and
// the selected one opens the ring or the arrow that it wants.
bool LiftWitness::mustAnswer(Vec2 point) const {
  const auto stage = stage_.lock();
  if (!stage) return false;
  const Reach reach = reachIn(*stage, gl_iMission);
  if (reach.everyTapPokes) return !isHeroAc_ing;
  const Vec2 inRoom = point - gl_pBgScroll;
  if (reach.heroInTheWay && stage->heroBox().contains(inRoom)) {
    return reach.hero && !isHeroAc_ing && gl_Hero_Action == Reaction::Idle;
  }
  if (!reach.objects) return false;
  const int number = stage->objectAt(inRoom);
  if (number == noObject) return false;
  if (number != gl_iSelect_Obj) return true;
  const ObjState state = gl_iObj_State.at(number);
  return state == ObjState::WantsItem ||
         (state == ObjState::WantsSwipe && !stage->isPlaying(number));
}

void LiftWitness::judge(const Lift& lift) {
  if (miss_) return;
  const auto miss = [&](const std::string& what) {
    const std::string fingers = lift.fingers.empty() ? "finger " + std::to_string(lift.touch.finger)
                                                     : "fingers " + lift.fingers + " (by finger " +
                                                           std::to_string(lift.touch.finger) + ")";
    miss_ = nameOfStage() + ": the lift of " + fingers + " at " + nameOfPoint(lift.touch.location) +
            what;
  };
  if (const auto now = answer(); lift.answer && now) {
    const bool answered = *now != *lift.answer;
    if (answered && !lift.tap) return miss(" was no tap but the stage answered it");
    if (!answered && lift.mustAnswer) return miss(" was a tap but the stage did not answer it");
  }
  if (!lift.ripple) return;
  const auto now = ripple();
  if (!now) return;
  if (lift.tap) {
    const RippleState restarted{.position = lift.touch.location, .emitting = true, .particles = 0};
    // Started again where it had just started, it would look no different.
    if (*now != restarted && *lift.ripple != restarted) miss(" was a tap but did not ripple");
  } else if (*now != *lift.ripple && now->emitting && now->particles == 0) {
    // A ripple that has just started again has shed nothing yet, wherever it is.
    miss(" was no tap but rippled at " + nameOfPoint(now->position));
  }
}

std::optional<LiftWitness::Answer> LiftWitness::answer() const {
  const auto stage = stage_.lock();
  if (!stage) return std::nullopt;
  Answer answer{.selected = gl_iSelect_Obj,
                .mode = gl_iBgScroll_Mode,
                .mission = gl_iMission,
                .reaction = gl_Hero_Action,
                .heroPerforms = isHeroAc_ing,
                .states = gl_iObj_State};
  for (int number = 0; number < stage->objectCount(); ++number) {
    answer.playing.at(number) = stage->isPlaying(number);
  }
  return answer;
}

std::optional<LiftWitness::RippleState> LiftWitness::ripple() const {
  const auto stage = stage_.lock();
  if (!stage) return std::nullopt;
  for (const auto& child : stage->children()) {
    const auto* emitter = dynamic_cast<const ParticleSystem*>(child.get());
    if (emitter && emitter->path() == rippleDescription) {
      return RippleState{emitter->position(), emitter->isEmitting(), emitter->particleCount()};
    }
  }
  return std::nullopt;
}

}  // namespace support
