// Zibble's sheets. Each is a cell grid and a function that gives his pose in every frame.
#include <algorithm>
#include <cmath>

#include "standin/catalogue.h"
#include "standin/motifs.h"
#include "standin/zibble.h"

namespace standin {
namespace {

// Registers the sprite sheets of one character and works out his pose in each frame. addHero walks
// two tables whose rows pair a sheet's name, cell and grid with a pose function, and addSheet
// turns a row into a painter that calls that function with the frame and hands the result to
// zibble. The pose functions keep no state: a pose follows from the frame alone, so frames can be
// painted in any order. Many start from a shared helper or from another pose and then overwrite
// fields, so a change to one of those reaches every sheet built on it. In a pose's shift, negative
// y is up.
constexpr double sole = 3;  // room under his feet for their outline

// Even frames give -1 and odd ones 1, so a sheet with a single frame gets the low end: plummet
// then holds the arms at 145, not at the middle value of 155.
double flick(Frame f) { return f.index % 2 ? 1 : -1; }

// Replaces both arms, whatever the given pose had there. A pose whose arms differ must set them in
// its own initialiser or after this call.
Pose withArms(double degrees, Pose pose) {
  pose.leftArm = pose.rightArm = degrees;
  return pose;
}

// Stretches him and keeps his bulk.
Pose stretched(double tall, Pose pose) {
  pose.tall = tall;
  // Treats him as round in plan, so tall * wide * wide stays 1: at tall 0.6 the width becomes
  // about 1.29. It needs tall above 0, and it replaces a width set earlier.
  pose.wide = 1 / std::sqrt(tall);
  return pose;
}

// On the way from standing (0) to lying flat with his head to the left (1).
Pose toppled(double t, Pose pose) {
  // Spin is replaced, while width and shift build on what the pose already has. A caller that
  // wants another spin must therefore set it after this call, as tumble does.
  pose.spin = -90 * t;
  // The width shrinks only over the last part of the fall, from t 0.6 on, and reaches 0.64 of its
  // value when he lies flat.
  pose.wide *= lerp(1, 0.64, ramp(t, 0.6, 1));
  // The sideways part grows evenly and the drop with the square of t, so he sinks slowly at first:
  // t 0.5 adds (-22, 14) and t 1 adds (-44, 56).
  pose.shift = {pose.shift.x - 44 * t, pose.shift.y + 56 * t * t};
  return pose;
}

// Standing about.

Pose blink(Frame f) {
  // Frames 0 to 2 give a height of 1, 0.985 and 0.97. The 12.0 below makes the sway a double; an
  // int expression there would be a narrowing conversion, which braces reject.
  return stretched(1 - 0.015 * f.index,
                   {.eyes = f.index == 2 ? Eyes::Shut : Eyes::Open, .sway = 12.0 + 4 * f.index});
}

Pose doze(Frame f) {
  // Asleep in frames 5 to 10. In the sheet of 12 that leaves frame 11 for him to be awake again
  // before the loop restarts.
  const bool asleep = f.index >= 5 && f.index < 11;
  // The divisor has to be 5.0: whole-number division would give 0 in all of the first five frames
  // and freeze the look round.
  if (!asleep) return {.turn = -wave(f.index / 5.0), .sway = 15 * wave(f.index / 5.0)};
  return {.eyes = Eyes::Shut,
          .mouth = Mouth::Round,
          .nod = 0.7,
          .lean = -3,
          .crouch = 0.3 + 0.15 * flick(f),
          .sway = -30,
          .sign = Sign::Sleep};
}

Pose beckon(Frame f) {
  return {.mouth = Mouth::Grin, .rightArm = 125 + 20 * flick(f), .turn = 0, .sway = 8 * flick(f)};
}

Pose pointRight(Frame f) {
  return {.rightArm = 100 + 8 * flick(f), .turn = 1, .lean = 6 + 2 * flick(f), .sway = -14};
}

// Answers to a tap.

Pose lookAround(Frame f) {
  return {.mouth = f.index < 8 ? Mouth::Round : Mouth::Smile,
          .turn = -wave(f.t()),
          .sway = 14 * wave(f.t()) - 6,
          .sign = f.index < 8 ? Sign::Question : Sign::None};
}

Pose skipAbout(Frame f) {
  // The absolute value keeps the hop from going negative, so he rises from the ground and never
  // sinks below it. Doubling the phase fits several hops into one trip from side to side.
  const double hop = std::abs(wave(f.phase() * 2));
  // Turn and sway run a quarter cycle ahead of the sideways shift, so he faces the way he is
  // moving and looks to the front where he turns back.
  return withArms(40 + 90 * hop, {.eyes = Eyes::Happy,
                                  .mouth = Mouth::Grin,
                                  .turn = -wave(f.phase() + 0.25),
                                  .sway = 30 * wave(f.phase() + 0.25),
                                  .shift = {-36 * wave(f.phase()), -14 * hop}});
}

Pose takeABow(Frame f) {
  // One value drives the arm, nod, lean and stalk, so they go down and come up together. At bow 1
  // the arm is at 105, the lean at -26 and the sway at -28.
  const double bow = arch(f.t());
  return {.eyes = Eyes::Happy,
          .rightArm = 25 + 80 * bow,
          .nod = bow,
          .lean = -26 * bow,
          .sway = 12 - 40 * bow};
}

Pose giggle(Frame f) {
  return {.eyes = Eyes::Squeezed,
          .mouth = Mouth::Grin,
          .turn = 0,
          .lean = 4 * wave(f.phase()),
          .crouch = 0.25 + 0.2 * flick(f),
          .sway = -20 * wave(f.phase())};
}

Pose boing(Frame f) {
  // Subtracting the floor leaves the fraction, so arch runs through 0 to 1 twice in a loop: phase
  // 0.6 gives 1.2 and so 0.2. At press 1 he is 0.6 tall with his arms at 75.
  const double press = arch(f.phase() * 2 - std::floor(f.phase() * 2));
  return withArms(25 + 50 * press,
                  stretched(1 - 0.4 * press, {.eyes = press > 0.7 ? Eyes::Squeezed : Eyes::Open,
                                              .mouth = Mouth::Grin,
                                              .turn = 0}));
}

Pose twirl(Frame f) {
  // His back shows in frames 3 to 5, which lie around frame 4, the middle of the sheet's 8.
  return {.eyes = Eyes::Happy,
          .turn = wave(f.phase()),
          .back = f.index >= 3 && f.index <= 5,
          .sway = -30 * wave(f.phase())};
}

Pose dance(Frame f) {
  // Three beats to a loop. The arms mirror each other about 80, so beat 1 puts them at 135 and 25,
  // and the feet take turns between 0 and -10 without going below the ground.
  const double beat = wave(f.phase() * 3);
  return {.eyes = Eyes::Happy,
          .mouth = Mouth::Grin,
          .leftArm = 80 + 55 * beat,
          .rightArm = 80 - 55 * beat,
          .turn = -beat,
          .lean = 7 * beat,
          .sway = -25 * beat,
          .leftFoot = {0, -5 - 5 * beat},
          .rightFoot = {0, -5 + 5 * beat},
          .sign = Sign::Note};
}

// Feelings.

Pose startle(Frame f) {
  return withArms(30 + 100 * arch(f.t()), {.eyes = Eyes::Wide,
                                           .mouth = Mouth::Round,
                                           .nod = 0.7,
                                           .sway = -8,
                                           .shift = {0, -22 * arch(f.t())},
                                           .sign = Sign::Alarm});
}

Pose startleSideways(Frame f) {
  return withArms(30 + 50 * arch(f.t()), {.eyes = Eyes::Wide,
                                          .mouth = Mouth::Round,
                                          .turn = -1,
                                          .lean = 9 * arch(f.t()),
                                          .sway = -15,
                                          .sign = Sign::Alarm});
}

Pose startleFromBehind(Frame f) {
  // The arms go from 25 to 135 in the first half, while the jump takes the whole sheet. Frame 0
  // has no sign yet, so the alarm appears as a reaction.
  return withArms(25 + 110 * ramp(f.t(), 0, 0.5), {.turn = 0,
                                                   .back = true,
                                                   .sway = -8,
                                                   .shift = {0, -20 * arch(f.t())},
                                                   .sign = f.index > 0 ? Sign::Alarm : Sign::None});
}

// A crouch, a leap of that height and a landing.
Pose leap(double t, double height) {
  // In the air from t 0.2 to 0.8. This and the next line count on arch giving 0 outside the range
  // 0 to 1; otherwise he would float before the leap and after it.
  const double air = arch((t - 0.2) / 0.6);
  // Two dips added together, one over the first quarter and one over the last. They do not overlap
  // each other, so dip stays a single press: at 1 he is 0.85 tall with a crouch of 0.5.
  const double dip = arch(t / 0.25) + arch((t - 0.75) / 0.25);
  return withArms(25 + 125 * air,
                  stretched(1 - 0.15 * dip, {.eyes = Eyes::Happy,
                                             .mouth = Mouth::Grin,
                                             .turn = -0.2,
                                             .crouch = 0.5 * dip,
                                             .sway = 20 * wave(t),
                                             .leftFoot = {-9 * air, -5 * air},
                                             .rightFoot = {9 * air, -5 * air},
                                             .shift = {0, -height * air},
                                             .glow = 0.4 * air,
                                             .sign = air > 0.3 ? Sign::Sparkles : Sign::None}));
}

Pose wow(Frame f) { return leap(f.t(), 52); }

Pose somersault(Frame f) {
  Pose pose = leap(f.t(), 58);
  // The turn uses the same 0.2 to 0.8 as the flight in leap, so he spins only in the air and lands
  // upright after a full -360. If one window changes, so must the other.
  pose.spin = -360 * ramp(f.t(), 0.2, 0.8);
  return pose;
}

Pose rejoice(Frame f) {
  Pose pose = leap(f.t(), 64);
  // The modulo starts the colours again when the sheet has more frames than the rainbow has
  // colours; at would throw past the end.
  pose.marble = rainbow.at(f.index % rainbow.size());
  return pose;
}

Pose cheer(Frame f) {
  const double beat = wave(f.phase() * 3);
  // The arms mirror each other about 115, at 155 and 75 for beat 1, while the absolute value lifts
  // him on both halves of the beat.
  return {.mouth = Mouth::Grin,
          .leftArm = 115 + 40 * beat,
          .rightArm = 115 - 40 * beat,
          .lean = 8 * beat,
          .sway = -20 * beat,
          .shift = {0, -8 * std::abs(beat)}};
}

// He gapes, chews and pats his belly.
Pose eat(Frame f) {
  // Frames 0 to 3 gape, 4 to 11 chew and the rest pat the belly, so the sheet's 16 frames split 4,
  // 8 and 4. Changing the frame count stretches or cuts only the last part.
  if (f.index < 4) {
    return withArms(110,
                    {.eyes = Eyes::Shut, .mouth = Mouth::Grin, .nod = -1, .lean = 2.0 * f.index});
  }
  if (f.index < 12) {
    // The height goes between 0.93 and 0.99, and stretched widens him to match, which makes the
    // chewing look like a squash.
    return stretched(0.96 + 0.03 * flick(f),
                     {.eyes = Eyes::Shut, .mouth = Mouth::Full, .sway = 12 * flick(f)});
  }
  return withArms(25 + 12 * flick(f), {.eyes = Eyes::Happy, .sway = -8, .sign = Sign::Love});
}

Pose shakeHead(Frame f) {
  return withArms(12, {.eyes = Eyes::Sad,
                       .mouth = Mouth::Frown,
                       .turn = 0.8 * wave(f.t() * 1.5),
                       .nod = 0.4,
                       .sway = -55,
                       .sign = Sign::Question});
}

Pose fret(Frame f) {
  return withArms(130 + 12 * flick(f), {.eyes = Eyes::Sad,
                                        .mouth = Mouth::Wobbly,
                                        .turn = wave(f.phase()),
                                        .sway = -10 + 10 * flick(f),
                                        .sign = Sign::Sweat});
}

Pose rattle(Frame f) {
  return withArms(70, {.eyes = Eyes::Dizzy,
                       .mouth = Mouth::Wobbly,
                       .lean = 9 * wave(f.phase()),
                       .sway = -35 * wave(f.phase()),
                       .shift = {3 * flick(f), 0}});
}

Pose reachForColour(Frame f) {
  // The arm and the lean are done at t 0.4, with the arm at 110 and the lean at -14; the glow goes
  // on growing to the end.
  const double reach = ramp(f.t(), 0, 0.4);
  return {.eyes = f.index < 7 ? Eyes::Wide : Eyes::Shut,
          .mouth = Mouth::Round,
          .leftArm = 25 + 85 * reach,
          .turn = -1,
          .lean = -14 * reach,
          .sway = 12 - 60 * reach,
          .marble = rainbow.at(f.index % rainbow.size()),
          .glow = f.t()};
}

Pose soakUpColour(Frame f) {
  // One tint colours both the marble and, at 0.4, his skin, so the two change together from frame
  // to frame.
  const Color tint = rainbow.at(f.index % rainbow.size());
  // The height is set directly here, not through stretched, so the small pulse between 0.88 and
  // 0.92 leaves his width alone.
  return withArms(5, {.eyes = Eyes::Happy,
                      .mouth = Mouth::Full,
                      .color = violet.mix(tint, 0.4),
                      .lean = -8,
                      .crouch = 1,
                      .tall = 0.9 + 0.02 * flick(f),
                      .sway = -75,
                      .shift = {-4, 0},
                      .marble = tint,
                      .glow = 0.6});
}

// Getting about.

Pose walkLeft(Frame f) {
  // Lift runs a quarter cycle ahead of stride, so a foot is raised while it swings to the left and
  // is down while it goes back. Without that offset he would seem to slide or walk backwards.
  const double stride = wave(f.phase()), lift = wave(f.phase() + 0.25);
  // The feet get opposite signs of lift, each cut off at 0, so at most one is off the ground at a
  // time. The 0.0 is needed because std::max wants both arguments of one type.
  return {.leftArm = 35 + 25 * stride,
          .rightArm = 35 - 25 * stride,
          .turn = -1,
          .lean = -5,
          .sway = 24 + 10 * wave(f.phase() * 2),
          .leftFoot = {10 - 20 * stride, -9 * std::max(lift, 0.0)},
          .rightFoot = {-10 + 20 * stride, -9 * std::max(-lift, 0.0)},
          .shift = {0, -4 * std::abs(lift)}};
}

Pose walkHere(Frame f) {
  // Seen from the front there is no stride to show, so one wave lifts the left foot on its
  // positive half and the right foot on its negative half.
  const double step = wave(f.phase());
  return {.leftArm = 18 + 8 * step,
          .rightArm = 18 - 8 * step,
          .turn = 0,
          .lean = 2.5 * step,
          .sway = -16 * step,
          .leftFoot = {0, -11 * std::max(step, 0.0)},
          .rightFoot = {0, -11 * std::max(-step, 0.0)},
          .shift = {0, -4 * std::abs(step)}};
}

Pose walkAway(Frame f) {
  // Takes the whole gait from walkHere, and climb takes it from here, so a change to that step
  // alters three sheets.
  Pose pose = walkHere(f);
  pose.back = true;
  return pose;
}

Pose climb(Frame f) {
  const double pull = wave(f.phase());
  Pose pose = walkAway(f);
  // Set after walkAway, which brings its own small arm swing. The arms reach in turn, at 110 and
  // 170 when pull is 1.
  pose.leftArm = 140 - 30 * pull;
  pose.rightArm = 140 + 30 * pull;
  return pose;
}

Pose getSet(Frame) { return withArms(45, {.turn = -1, .nod = 0.6, .crouch = 0.8, .sway = 30}); }

// He crouches, then springs up at the cloud, his arms flung over his head.
Pose springAtCloud(Frame f) {
  // Frame 0 is the crouch of getSet, so the spring starts from the same pose as the sheet that
  // uses getSet by itself.
  if (f.index == 0) return getSet(f);
  return withArms(160, stretched(1.03, {.eyes = Eyes::Happy,
                                        .mouth = Mouth::Grin,
                                        .turn = -1,
                                        .sway = 40,
                                        .leftFoot = {-2, -4},
                                        .rightFoot = {2, -4},
                                        .shift = {0, -2}}));
}

Pose popOut(Frame f) {
  return withArms(
      155, {.eyes = Eyes::Happy, .mouth = Mouth::Grin, .turn = 0, .size = lerp(0.6, 1, f.t())});
}

Pose land(Frame f) {
  // Starting at 0.15 rather than 0 means that the first frame is already pressed down, as it
  // follows a fall; the end at 1 lets him come up again.
  const double press = arch(lerp(0.15, 1, f.t()));
  return withArms(25 + 20 * press,
                  stretched(1 - 0.25 * press,
                            {.eyes = press > 0.5 ? Eyes::Squeezed : Eyes::Open, .crouch = press}));
}

Pose plummet(Frame f) {
  return withArms(155 + 10 * flick(f), {.eyes = Eyes::Wide,
                                        .mouth = Mouth::Round,
                                        .turn = 0,
                                        .nod = 1,
                                        .wide = 0.95,
                                        .sway = 6 * flick(f),
                                        .leftFoot = {-6, -6}});
}

// The cell's lower edge is the rim of the hole.
Pose dropIntoHole(Frame f) {
  Pose pose = plummet(f);
  // The little hop up lasts until t 0.4 and the fall begins at 0.3, so they blend instead of
  // stopping at the top. At the end he is 215 down.
  pose.shift.y = -30 * arch(f.t() / 0.4) + 215 * ramp(f.t(), 0.3, 1);
  return pose;
}

Pose climbOutOfHole(Frame f) {
  // He starts 170 down and is level by t 0.75; at t 0.375 he is still 85 down. The hop over the
  // rim begins at 0.6, before the climb is over, and is spent at t 1.
  return {.eyes = f.index < 6 ? Eyes::Wide : Eyes::Happy,
          .turn = wave(f.t()),
          .shift = {0, 170 * (1 - ramp(f.t(), 0, 0.75)) - 25 * arch((f.t() - 0.6) / 0.4)}};
}

// Curled up, he turns so as to end with his feet on the wall that he jumps at.
Pose roll(Frame f) {
  // The shift runs from (36, -14) to (80, 62), while the spin makes three quarters of a turn the
  // same way as a topple to the left.
  return withArms(5, {.eyes = Eyes::Squeezed,
                      .crouch = 1,
                      .sway = 60,
                      .stalk = 14,
                      .shift = {lerp(36, 80, f.t()), lerp(-14, 62, f.t())},
                      .spin = -270 * f.t(),
                      .size = 0.8});
}

// One movement shared by several sheets: flight up to t 0.7, then the press into the seat. The
// first sheet stops at 0.66, still in the air, and the next starts at 0.7, so the two join without
// a repeated landing.
Pose leapOntoCloud(double t) {
  constexpr Point seat{-215, -125};
  // The cap at 1 keeps him on the seat while t runs on to 1. Halfway through the flight the
  // straight path is at (-126.5, -79.5), and the arch lifts him above it.
  const double flight = std::min(t / 0.7, 1.0), press = arch((t - 0.7) / 0.3);
  return withArms(
      flight < 1 ? 135 : 40,
      stretched(1 - 0.2 * press, {.eyes = Eyes::Happy,
                                  .mouth = Mouth::Grin,
                                  .turn = -1,
                                  .crouch = flight < 1 ? 0.0 : 1.0,
                                  .sway = 35 * (1 - t),
                                  .shift = {lerp(-38, seat.x, flight),
                                            lerp(-34, seat.y, flight) - 42 * arch(flight)}}));
}

// Seated, he throws up his arms for the take-off, and his stalk swings back. The cell leaves
// little room on his left, so that arm lags behind.
Pose readyForTakeOff(Frame f) {
  // Starts from the settled seat at t 1 and changes only the arms, nod and stalk, so he cannot
  // jump away from where the previous sheet left him.
  Pose pose = leapOntoCloud(1);
  pose.leftArm = lerp(65, 155, f.t());
  pose.rightArm = lerp(100, 155, f.t());
  pose.nod = -0.4 * f.t();
  pose.sway = lerp(-12, 35, f.t());
  return pose;
}

// Mishaps.

Pose brace(Frame f) {
  const double rock = wave(f.phase() * 2);
  // The arms swing against each other about 95, at 120 and 70 for rock 1, while both feet stay 12
  // apart from their usual places.
  return {.eyes = Eyes::Squeezed,
          .mouth = Mouth::Wobbly,
          .leftArm = 95 + 25 * rock,
          .rightArm = 95 - 25 * rock,
          .turn = 0,
          .lean = 11 * rock,
          .crouch = 0.5,
          .sway = -35 * rock,
          .leftFoot = {-12, 0},
          .rightFoot = {12, 0},
          .sign = Sign::Sweat};
}

Pose lie(Frame f) {
  // The frame count decides: a sheet with one frame shows him lying still and dizzy, one with more
  // makes him shiver with his eyes squeezed.
  const bool shivering = f.count > 1;
  // The small shake of 2 to either side goes in before toppled, which adds its own shift to it, so
  // he shivers around the lying position.
  return toppled(1, withArms(5, {.eyes = shivering ? Eyes::Squeezed : Eyes::Dizzy,
                                 .mouth = Mouth::Wobbly,
                                 .turn = 0,
                                 .sway = shivering ? 14 * flick(f) : -20,
                                 .shift = {shivering ? 2 * flick(f) : 0, 0}}));
}

Pose trip(Frame f) {
  const double fall = ramp(f.t(), 0.05, 0.65);
  // Once the fall has run out he simply lies. The empty Frame matters: passing f, with this
  // sheet's several frames, would make him shiver here.
  if (fall == 1) return lie({});
  // Toppled goes around withArms so that its fall is added to the little hop of at most 8 in the
  // shift.
  return toppled(fall, withArms(110 + 30 * flick(f), {.eyes = Eyes::Wide,
                                                      .mouth = Mouth::Round,
                                                      .sway = 40 * fall,
                                                      .shift = {0, -8 * arch(fall)}}));
}

// The cell is too low for him to straighten up in, so he ends on his heels, his stalk drooping.
Pose getUp(Frame f) {
  const double up = ramp(f.t(), 0.1, 0.65);
  // The topple runs backwards, from flat at up 0 to upright at up 1. Eyes, mouth and a sway of -20
  // begin as in the still version of lie, so the sheets join up.
  return toppled(1 - up, withArms(8, {.eyes = f.index < 6   ? Eyes::Dizzy
                                              : f.index < 9 ? Eyes::Shut
                                                            : Eyes::Open,
                                      .mouth = f.index < 9 ? Mouth::Wobbly : Mouth::Smile,
                                      .turn = f.index >= 6 ? -0.5 : 0,
                                      .crouch = up,
                                      .sway = lerp(-20, -80, up),
                                      .shift = {-2 * up - 24 * arch(up), 0}}));
}

Pose teeter(Frame f) {
  // Multiplying by t makes the rocking start from nothing and grow, so he loses his balance by
  // degrees.
  const double rock = wave(f.t() * 2.5) * f.t();
  return {.eyes = f.index < 3 ? Eyes::Open : Eyes::Wide,
          .mouth = f.index < 3 ? Mouth::Smile : Mouth::Wobbly,
          .leftArm = 35 + 15 * flick(f),
          .rightArm = 35 - 15 * flick(f),
          .nod = 1,
          .lean = 7 * rock,
          .sway = -35 * rock,
          .leftFoot = {-6 * f.t(), -12 * f.t()},
          .sign = f.index < 3 ? Sign::None : Sign::Alarm};
}

// Feet first and leaning back, both through the air and down a slope.
Pose slide(Frame f) {
  // Only flick moves him, so frames two apart are alike: in the three-frame sheet, frames 0 and 2
  // match. The spin goes between 35 and 41.
  return withArms(125 + 20 * flick(f), {.eyes = Eyes::Wide,
                                        .mouth = Mouth::Grin,
                                        .crouch = 0.6,
                                        .sway = 30 + 10 * flick(f),
                                        .stalk = 26,
                                        .leftFoot = {-8, -6},
                                        .shift = {-8, 6},
                                        .spin = 38 + 3 * flick(f),
                                        .size = 0.88});
}

Pose tumble(Frame f) {
  // The arms come down from 110 to 5 only in the last frame, where they match the arms of lie,
  // which has the next sheet.
  Pose pose = toppled(
      f.t(),
      withArms(f.t() < 1 ? 110 : 5, {.eyes = Eyes::Squeezed, .mouth = Mouth::Round, .stalk = 26}));
  // Replaces the spin from toppled, so it has to come after it. It starts at 40, within the tilt
  // of slide, and ends at -450, a full turn past the -90 of lying flat.
  pose.spin = lerp(40, -450, f.t());
  // Halves the sideways move, so he ends at -22 instead of -44, but keeps the full drop of 56 and
  // puts a bounce of 30 on the way.
  pose.shift = {pose.shift.x * 0.5, pose.shift.y - 30 * arch(f.t())};
  return pose;
}

// The memory game, whose cells leave him less headroom.

Pose ponder(Frame f) {
  return {.mouth = Mouth::Round,
          .turn = wave(f.t()),
          .nod = -0.7,
          .crouch = 0.3,
          .sway = -50,
          .stalk = 32};
}

Pose kindle(Frame f) {
  return withArms(20, {.eyes = Eyes::Squeezed,
                       .mouth = Mouth::Grin,
                       .turn = 0,
                       .crouch = 0.8,
                       .sway = 4 * flick(f),
                       .marble = red,
                       .glow = 0.5});
}

Pose throwFire(Frame f) {
  // Heat stays at 1 for the first half and then falls to 0, taking the red, the glow and the
  // raised head with it, so he ends in his usual marble colour.
  const double heat = 1 - ramp(f.t(), 0.5, 1);
  return {.eyes = Eyes::Happy,
          .mouth = Mouth::Grin,
          .turn = 0,
          .nod = -heat,
          .crouch = 0.7 * (1 - arch(f.t())) * heat + 0.2,
          .sway = 30 * wave(f.t() * 2),
          .marble = Pose{}.marble.mix(red, heat),
          .glow = 0.3 * heat};
}

Pose sneeze(Frame f) {
  // Frames 0 to 3 draw breath, with the head going back and the lean growing; from frame 4 the
  // head snaps down to a nod of 1 and the lean flips to -10.
  const bool out = f.index >= 4;
  return withArms(out ? 90 : 35, {.eyes = out ? Eyes::Squeezed : Eyes::Shut,
                                  .mouth = Mouth::Round,
                                  .nod = out ? 1 : -f.t(),
                                  .lean = out ? -10 : 12 * f.t(),
                                  .crouch = 0.8,
                                  .sway = -40});
}

Pose stagger(Frame f) {
  return withArms(30, {.eyes = Eyes::Dizzy,
                       .mouth = Mouth::Wobbly,
                       .lean = 12 * wave(f.t() * 1.5),
                       .crouch = 0.3,
                       .sway = -25 * flick(f),
                       .leftFoot = {0, -4 - 4 * flick(f)},
                       .shift = {6 + 90 * f.t(), 0},
                       .sign = Sign::Stars});
}

Pose dropFromAbove(Frame f) {
  Pose pose = plummet(f);
  // Overwrites only the height, from -84 down to -14, and keeps the flailing of plummet.
  pose.shift.y = lerp(-84, -14, f.t());
  return pose;
}

Pose bump(Frame f) {
  // The empty Frame picks the still, dizzy version of lie; with f the sheet's four frames would
  // make him shiver.
  Pose pose = lie({});
  // Where the getting-up finds him, which the memory game shifts less than the stages do.
  pose.shift = {pose.shift.x + 22, pose.shift.y - (f.index == 1 ? 24 : 0)};
  return pose;
}

// The pose is a plain function pointer, which lets the tables be constexpr; a lambda in a row must
// therefore capture nothing.
struct Sheet {
  const char* name;
  Size cell;
  Grid grid;
  Pose (*pose)(Frame);
  Point offset;  // by which the game shifts the frames, y up; he is drawn shifted back
};

// The stages hold him by the middle of the cell's lower edge.
constexpr Sheet stageSheets[] = {
    {"all_char_p_wait_1", {108, 216}, {3, 3}, blink},
    {"all_char_p_wait_2", {124, 220}, {12, 6}, doze},
    {"all_char_p_wait_3", {172, 214}, {2, 2}, beckon, {17, 0}},
    {"all_char_p_wait_4", {172, 214}, {4, 2}, pointRight, {12, 0}},
    {"all_char_p_touch_1", {108, 212}, {10, 5}, lookAround},
    {"all_char_p_touch_2", {218, 220}, {16, 4}, skipAbout},
    {"all_char_p_touch_2_1", {218, 220}, {8, 4}, takeABow},
    {"all_char_p_touch_3", {124, 218}, {4, 4}, giggle},
    {"all_char_p_touch_4", {166, 204}, {10, 5}, boing},
    {"all_char_p_touch_5", {118, 210}, {8, 8}, twirl},
    {"all_char_p_touch_6", {148, 216}, {15, 5}, dance},
    {"all_char_p_surprise_down", {144, 232}, {6, 6}, startle},
    {"all_char_p_surprise_side", {152, 208}, {5, 3}, startleSideways},
    {"all_char_p_surprise_back", {188, 228}, {5, 5}, startleFromBehind},
    {"all_char_p_wow", {184, 268}, {13, 5}, wow},
    {"all_char_p_cheer", {226, 214}, {14, 4}, cheer},
    {"all_char_p_bigwow_1", {304, 284}, {9, 3}, somersault},
    {"all_char_p_bigwow_2", {304, 284}, {8, 3}, rejoice},
    {"all_char_p_eat", {156, 216}, {16, 4}, eat},
    {"all_char_p_nothing", {118, 216}, {6, 6}, shakeHead},
    {"all_char_p_skill_1", {262, 216}, {11, 3}, reachForColour, {-36, 0}},
    {"all_char_p_skill_2", {190, 154}, {8, 4}, soakUpColour, {-50, 0}},
    {"all_char_p_walk_1", {108, 226}, {8, 4}, walkHere},
    {"all_char_p_walk_2", {142, 216}, {8, 4}, walkLeft},
    {"all_char_p_walk_3", {112, 220}, {8, 4}, walkAway},
    {"all_char_p_earthquake", {202, 216}, {8, 4}, brace},
    {"all_char_p_trip", {274, 210}, {8, 2}, trip, {-30, 0}},
    {"all_char_p_shiver", {220, 64}, {2, 2}, lie, {-60, 0}},
    {"all_char_p_loll", {220, 64}, {1, 1}, lie, {-60, 0}},
    {"all_char_p_standup", {218, 164}, {11, 4}, getUp, {-60, -4}},
    {"s1_char_p_getout_1", {136, 218}, {3, 3}, popOut},
    {"s1_char_p_getout_2", {136, 218}, {4, 4}, land},
    {"s1_char_p_falldown_1", {126, 218}, {1, 1}, getSet},
    {"s1_char_p_falldown_2", {126, 218}, {12, 6}, teeter},
    {"s1_char_p_falldown_3", {168, 152}, {2, 1}, slide},
    {"s1_char_p_falldown_4", {176, 148}, {3, 3}, slide},
    {"s1_char_p_falldown_5", {284, 218}, {6, 3}, tumble},
    {"s1_char_p_falldown_6", {222, 74}, {6, 3}, lie, {-58, -4}},
    {"s2_char_p_pity", {188, 228}, {4, 4}, fret},
    {"s2_char_p_shake", {206, 218}, {7, 4}, rattle, {-20, 0}},
    {"s2_char_p_clude_ride_1", {118, 204}, {2, 2}, springAtCloud},
    {"s2_char_p_clude_ride_2",
     {320, 318},
     {9, 3},
     [](Frame f) { return leapOntoCloud(f.t() * 0.66); },
     {-120, 30}},
    {"s2_char_p_clude_ride_3",
     {320, 318},
     {9, 3},
     [](Frame f) { return leapOntoCloud(std::min(0.7 + f.t() * 0.6, 1.0)); },
     {-120, 30}},
    {"s2_char_p_clude_ride_4", {320, 318}, {2, 2}, readyForTakeOff, {-120, 30}},
    {"s3_char_p_fall", {136, 252}, {1, 1}, plummet},
    {"s5_char_p_roll", {222, 206}, {7, 4}, roll, {80, -50}},
    {"s6_char_p_fall", {136, 240}, {6, 6}, dropIntoHole},
    {"s6_char_p_out", {118, 238}, {8, 4}, climbOutOfHole},
    {"s6_char_p_ride", {144, 212}, {6, 6}, climb},
};

// The memory game holds him by the cell's centre. His feet go where those of the two stage sheets
// that it borrows come to lie.
constexpr double feetBelowCentre = 81;
// The height comes out as half the cell plus 81 plus the offset: for dropFromAbove that is 152 +
// 81 + 60 = 293 in a cell 304 high.
constexpr Sheet memoryGameSheets[] = {
    {"Ani_P_S6_3", {154, 204}, {7, 4}, ponder},
    {"Ani_P_S6_1_1", {124, 242}, {2, 2}, kindle},
    {"Ani_P_S6_1_2", {116, 242}, {10, 5}, throwFire},
    {"Ani_P_S6_2_1", {158, 212}, {6, 6}, sneeze},
    {"Ani_P_S6_2_2", {264, 252}, {6, 3}, stagger, {80, 0}},
    {"Ani_P_S6_4_1", {160, 304}, {2, 2}, dropFromAbove, {0, 60}},
    {"Ani_P_S6_4_2", {334, 130}, {4, 2}, bump, {-40, -46}},
};

// Ground is the height of his feet, measured down from the top of the cell. The folder needs its
// closing slash, as the name is joined straight on.
void addSheet(Catalogue& add, const std::string& folder, const Sheet& sheet, double ground) {
  // The capture by value copies the row itself, although sheet is a reference, so the painter does
  // not depend on the caller's variable.
  add.sheet(folder + sheet.name + ".png", sheet.cell, sheet.grid, [=](Canvas c, Frame f) {
    // The signs differ because offset counts y upwards and the canvas downwards. For trip, with
    // -30 in a cell 274 wide, he stands at 137 + 30 = 167.
    zibble(c.at(c.w / 2 - sheet.offset.x, ground + sheet.offset.y, lifeSize), sheet.pose(f));
  });
}

// Far off on his cloud. One cut of these is a little larger than the cell, so they keep a margin.
void addFlights(Catalogue& add) {
  // These stay out of the tables because they draw with cloudRider, at a scale of 0.66 and with a
  // tilt of their own, which a row cannot express.
  add.sheet("hero/s2_char_p_flyfall.png", {166, 114}, {4, 4}, [](Canvas c, Frame f) {
    cloudRider(c.at(83, 88, 0.66, 8 * arch(f.t())),
               withArms(110, {.eyes = f.index ? Eyes::Wide : Eyes::Open,
                              .mouth = Mouth::Grin,
                              .turn = -1,
                              .sway = 45 - 80 * arch(f.t())}));
  });
  add.sheet("hero/s2_char_p_fly.png", {166, 114}, {2, 2}, [](Canvas c, Frame f) {
    // Both frames keep the tilt of -4 and bob by one unit to either side of 88, so the two-frame
    // loop hovers.
    cloudRider(c.at(83, 88 + flick(f), 0.66, -4), withArms(130, {.eyes = Eyes::Happy,
                                                                 .mouth = Mouth::Grin,
                                                                 .turn = -1,
                                                                 .sway = 55 + 10 * flick(f)}));
  });
}

}  // namespace

void addHero(Catalogue& add) {
  for (const Sheet& sheet : stageSheets) addSheet(add, "hero/", sheet, sheet.cell.h - sole);
  for (const Sheet& sheet : memoryGameSheets) {
    // A cell 204 high puts his feet at 102 + 81 = 183, whereas a stage cell 216 high puts them at
    // 213, just above its lower edge.
    addSheet(add, "bg/s6_m/", sheet, sheet.cell.h / 2.0 + feetBelowCentre);
  }
  addFlights(add);
}

}  // namespace standin
