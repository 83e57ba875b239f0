/*
 * Shows the way in which the selected object is to be swiped, and judges the swipe. create makes
 * the hidden arrows and has to come first; draw_CommandUI then opens the prompt, check_CommandUI
 * tests points of the drag, and init_CommandUI closes it. The object and its command are looked up
 * afresh in shared state every time, so gl_iSelect_Obj must not change between opening and
 * closing, or the wrong arrow would be hidden.
 */
#include "stages/skeleton/command_arrow.h"

#include <algorithm>
#include <cmath>

#include "engine/require.h"

namespace zibble {
namespace {

constexpr double lane = 80;  // design units that a swipe may stray to either side
constexpr double secondsToSettle = 0.5;

// The arrow's picture points down.
ArrowRow usualRow(Command command) {
  switch (command) {
    // The arrow starts 20 units below the centre and travels 60 up, so it ends 40 above it. The
    // other three directions mirror this.
    case Command::Up: return {command, design(0, -20), 180, design(0, 60)};
    case Command::Down: return {command, design(0, 20), 0, design(0, -60)};
    case Command::Left: return {command, design(20, 0), 90, design(-60, 0)};
    case Command::Right: return {command, design(-20, 0), -90, design(60, 0)};
    case Command::Sideways: return {command, design(0, 20), 0, {}};
    case Command::None: break;
  }
  fail("this object wants no swipe");
}

// How far a way from the origin leads along a command, and how far across it.
Vec2 alongAndAcross(Command command, Vec2 way) {
  switch (command) {
    case Command::Up: return {way.y, way.x};
    case Command::Down: return {-way.y, way.x};
    case Command::Left: return {-way.x, way.y};
    case Command::Right: return way;
    default: return {std::abs(way.x), way.y};
  }
}

}  // namespace

void CommandArrow::create() const {
  const auto createArrow = [this](int key, const char* picture) {
    if (key == noKey) return;
    images_.add(key, Sprite::create(picture), scenery_.room(), interfaceZ).setVisible(false);
  };
  createArrow(plan_.cmdArrowKey, "ui/ui_cmd1.png");
  createArrow(plan_.sidewaysArrowKey, "ui/ui_cmd2.png");
}

// A row among the plan's departures wins over the usual one for the same command.
ArrowRow CommandArrow::selectedRow() const {
  const Command command = gl_iObj_Command.at(gl_iSelect_Obj);
  const auto own = std::ranges::find(plan_.departures, command, &ArrowRow::command);
  return own != plan_.departures.end() ? *own : usualRow(command);
}

Sprite& CommandArrow::selectedArrow() const {
  const bool sideways = gl_iObj_Command.at(gl_iSelect_Obj) == Command::Sideways;
  return images_.sprite(sideways ? plan_.sidewaysArrowKey : plan_.cmdArrowKey);
}

void CommandArrow::draw_CommandUI() {
  commandTimeOver = false;
  if (plan_.stopsObject) scenery_.object(gl_iSelect_Obj).stopAllActions();
  scenery_.spotlightSelection();
  const double popSeconds = plan_.popsObject ? scenery_.popSelection() : 0;
  gl_pSelect_ObjPos = selectedCentre();

  const ArrowRow row = selectedRow();
  const Vec2 start = gl_pSelect_ObjPos + row.start;
  Sprite& arrow = selectedArrow();
  arrow.setPosition(start);
  arrow.setRotation(row.rotation);
  arrow.setVisible(true);
  // The timer runs on the arrow itself, so the stopAllActions in init_CommandUI cancels it too if
  // the prompt closes early.
  arrow.run(sequence(delay(popSeconds + secondsToSettle), call([this] { set_CommandTime(); })));
  if (row.command == Command::Sideways) return;
  // The fades take 0.3 and 0.4 seconds, together as long as the stroke of 0.7, so the arrow is
  // invisible when it jumps back to its start.
  arrow.run(forever(sequence(together(moveBy(0.7, row.stroke), sequence(fadeIn(0.3), fadeOut(0.4))),
                             place(start))));
}

void CommandArrow::check_CommandUI(Vec2 pointInRoom) const {
  const ArrowRow row = selectedRow();
  const auto [along, across] =
      alongAndAcross(row.command, pointInRoom - (selectedCentre() + row.origin));
  // The flag is only ever raised here: once a point has passed, straying later in the drag doesn't
  // undo it. A point exactly at the reach isn't enough.
  if (along > row.reach && std::abs(across) < ZQConvertPoint(lane)) gl_isCmdSuccess = true;
}

bool CommandArrow::staysOpenAfterLift(Vec2 pointInRoom) const {
  return !commandTimeOver && scenery_.object(gl_iSelect_Obj).box().contains(pointInRoom);
}

void CommandArrow::init_CommandUI() {
  set_CommandTime();
  gl_isCmdSuccess = false;
  selectedArrow().stopAllActions();
  selectedArrow().setVisible(false);
  scenery_.cancelPop();
  scenery_.releaseSelection();
}

}  // namespace zibble
