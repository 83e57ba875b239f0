#include "stages/skeleton/room_scroll.h"

#include <algorithm>
#include <cmath>

namespace zibble {
namespace {

// These are points on every device.
constexpr double dragThreshold = 20;
constexpr double restMargin = 20;  // how far inside its limits the room springs back
constexpr double closeEnough = 0.1;

constexpr double friction = 1.2;
constexpr double glideInterval = 0.005;
constexpr double dragTimerInterval = 0.01;
constexpr int restingTicks = 7;  // a finger that rests for longer loses its fling

// These are design units.
constexpr double viewMargin = 200;  // around an object that is brought into view
constexpr double hiddenEdge = 40;   // left and bottom, where the automatic scroll does not go

// The offset runs from this, which is negative where the room is larger than the window, to 0.
Vec2 lowerLimits() { return {gl_WinSize.width - bgSize.width, gl_WinSize.height - bgSize.height}; }

// The automatic scroll's usual steps on a phone, in points a frame: at normal speed, and under the
// speed button.
constexpr int phoneStep = 4;
constexpr int fastPhoneStep = 12;

int automaticStep() {
  // The half-size art scrolls at three quarters of them.
  const bool usual = gl_iBgScroll_value == phoneStep || gl_iBgScroll_value == fastPhoneStep;
  return isNotRetina && usual ? gl_iBgScroll_value * 3 / 4 : gl_iBgScroll_value;
}

}  // namespace

RoomScroll::Axis::Axis(RoomScroll& scroll, Node& layer, double Vec2::*coordinate)
    : of(coordinate),
      sliding(layer, [this, &scroll] { scroll._moveRoomSliding(*this); }),
      springingBack(layer, [this, &scroll] { scroll._moveRoomInitPosition(*this); }) {}

RoomScroll::RoomScroll(Node& layer, const ScrollPlan& plan, const Scenery& scenery)
    : plan_(plan),
      scenery_(scenery),
      axes_{Axis(*this, layer, &Vec2::y), Axis(*this, layer, &Vec2::x)},
      dragTimer_(layer, [this] { dragTime(); }) {}

bool RoomScroll::scrolls(const Axis& axis) const {
  return lowerLimits().*axis.of < 0 && !(plan_.upAndDownOnly && axis.of == &Vec2::x);
}

bool RoomScroll::isStep(Vec2 finger) {
  const Vec2 step = finger - _touchPressedPoint;
  return std::trunc(std::max(std::abs(step.x), std::abs(step.y))) > dragThreshold;
}

void RoomScroll::grab(Vec2 finger) {
  _touchPressedPoint = finger;
  _dragIntervalTime = 0;
  stopGliding();
}

bool RoomScroll::drag(Vec2 finger) {
  // A finger that went down during an earthquake, or that outlasts another, has no last step yet.
  if (_touchPressedPoint == Vec2{}) {
    grab(finger);
    return false;
  }

  _isTouchDraged = true;
  _touchDragedPoint = finger;
  _touchMovingPoint = finger - _touchPressedPoint;
  for (const Axis& axis : axes_) {
    if (scrolls(axis)) _moveRoomAngle(axis, _touchMovingPoint.*axis.of / 2);
  }
  if (!_isCheckDelayTime) dragTimer_.schedule(dragTimerInterval);
  _isCheckDelayTime = true;
  _dragPointLength = _touchMovingPoint;
  _touchPressedPoint = finger;
  return true;
}

void RoomScroll::dragTime() const {
  ++_dragIntervalTime;
  const bool moved = plan_.upAndDownOnly ? _touchPressedPoint.y != _touchDragedPoint.y
                                         : _touchPressedPoint != _touchDragedPoint;
  if (moved) {
    _dragIntervalTime = 0;
  } else if (_dragIntervalTime > restingTicks) {
    _dragPointLength = {};
    _dragIntervalTime = 0;
  }
}

void RoomScroll::release() {
  dragTimer_.unschedule();
  for (Axis& axis : axes_) {
    if (scrolls(axis)) axis.sliding.schedule(glideInterval);
  }
  _touchPressedPoint = {};
  _isTouchDraged = false;
  _isCheckDelayTime = false;
}

void RoomScroll::stopGliding() {
  for (Axis& axis : axes_) {
    axis.sliding.unschedule();
    axis.springingBack.unschedule();
  }
}

void RoomScroll::placeRoom(const Axis& axis, double offset) const {
  gl_pBgScroll.*axis.of = offset;
  scenery_.scrollNode().setPosition(gl_pBgScroll);
  if (plan_.sceneryFollowsEveryStep) scenery_.set_BgPos();
}

bool RoomScroll::_moveRoomAngle(const Axis& axis, double distance) const {
  const double limit = lowerLimits().*axis.of;
  const double offset = std::clamp(gl_pBgScroll.*axis.of + distance, limit, 0.0);
  placeRoom(axis, offset);
  return limit < offset && offset < 0;
}

void RoomScroll::_moveRoomSliding(Axis& axis) const {
  double& velocity = _dragPointLength.*axis.of;
  velocity /= friction;
  const bool inside = _moveRoomAngle(axis, velocity);
  if (inside && std::abs(velocity) > closeEnough) return;

  velocity = 0;
  axis.sliding.unschedule();
  if (!inside) axis.springingBack.schedule(glideInterval);
}

void RoomScroll::_moveRoomInitPosition(Axis& axis) const {
  // Pulling against the automatic scroll could keep that from ever arriving.
  if (gl_isBgMove) return axis.springingBack.unschedule();

  // A room too small for both margins comes to rest in the middle.
  const double limit = lowerLimits().*axis.of;
  const double margin = std::min(restMargin, -limit / 2);
  const double offset = gl_pBgScroll.*axis.of;
  const double rest = std::clamp(offset, limit + margin, -margin);
  const double remaining = (offset - rest) / friction;
  const bool settled = std::abs(remaining) <= closeEnough;
  placeRoom(axis, settled ? rest : rest + remaining);
  if (settled) axis.springingBack.unschedule();
}

void RoomScroll::scrollTo(Vec2 offset) {
  gl_pBgScroll_Temp = offset;
  gl_isBgMove = true;
}

void RoomScroll::centreOn(Vec2 point) const { aimAt(gl_WinSize.centre() - point); }

void RoomScroll::bringIntoView(Vec2 point) const {
  const Vec2 margin = design(viewMargin, viewMargin);
  const Vec2 least = margin - point;
  const Vec2 most = gl_WinSize.at({1, 1}) - margin - point;
  aimAt({std::clamp(gl_pBgScroll.x, least.x, most.x), std::clamp(gl_pBgScroll.y, least.y, most.y)});
}

void RoomScroll::aimAt(Vec2 target) const {
  for (const Axis& axis : axes_) {
    double& offset = target.*axis.of;
    offset = scrolls(axis) ? std::max(std::min(offset, -ZQConvertPoint(hiddenEdge)),
                                      std::trunc(lowerLimits().*axis.of))
                           : gl_pBgScroll.*axis.of;
  }
  scrollTo(target);
}

bool RoomScroll::bgScroll_Proc(bool twiceAsFast) const {
  if (!gl_isBgMove) return false;
  const double step = automaticStep() * (twiceAsFast ? 2 : 1);
  for (const Axis& axis : axes_) {
    const double offset = gl_pBgScroll.*axis.of;
    double& target = gl_pBgScroll_Temp.*axis.of;
    if (lowerLimits().*axis.of == 0) target = offset;
    placeRoom(axis, std::clamp(target, offset - step, offset + step));
  }
  scenery_.set_BgPos();
  gl_isBgMove = gl_pBgScroll != gl_pBgScroll_Temp;
  return !gl_isBgMove;
}

}  // namespace zibble
