#include "support/lift_witness.h"

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/director.h"
#include "engine/particle_system.h"
#include "stages/shaft.h"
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
      stage_ = stage->shared_from_this();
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
      const Known afterDrag = joinsAfterDrag();
      for (const Touch& touch : touches) {
        down_.try_emplace(touch.finger, Finger{Known::No, afterDrag});
      }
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

// Fingers that lift in one frame are one tap if any of their lifts is one, at the first such.
std::optional<LiftWitness::Lift> LiftWitness::liftToJudge(TouchSet touches) const {
  const Touch* judged = nullptr;
  for (const Touch& touch : touches) {
    const auto found = down_.find(touch.finger);
    if (found == down_.end()) return std::nullopt;
    const Finger& finger = found->second;
    const bool tap = finger.dragged == Known::No && finger.wentDownAfterDrag == Known::No;
    const bool noTap = finger.dragged == Known::Yes || finger.wentDownAfterDrag == Known::Yes;
    if (!tap && !noTap) return std::nullopt;
    if (tap && !judged) judged = &touch;
  }
  const bool tap = judged != nullptr;
  const Touch& touch = tap ? *judged : touches.front();
  if (touch.finger < first_ || touch.finger >= first_ + count_) return std::nullopt;
  if (tap ? !tapRipples() : ripplesAfterEveryTouch_) return std::nullopt;
  const auto state = ripple();
  if (!state) return std::nullopt;
  return Lift{.touch = touch, .tap = tap, .ripple = *state};
}

void LiftWitness::judge(const Lift& lift) {
  const auto now = ripple();
  const RippleState restarted{.position = lift.touch.location, .emitting = true, .particles = 0};
  // Started again where it had just started, it would look no different.
  if (!now || lift.ripple == restarted || miss_) return;
  const bool rippled = *now == restarted;
  if (rippled == lift.tap) return;
  miss_ = nameOfStage() + ": the lift of finger " + std::to_string(lift.touch.finger) + " at " +
          nameOfPoint(lift.touch.location) +
          (lift.tap ? " was a tap but did not ripple" : " was no tap but rippled");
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
