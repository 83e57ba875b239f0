// Zibble himself, drawn from pose parameters: a violet bean in a yellow scarf, who carries his
// marble on a stalk. He stands on the origin, is 130 high and 70 wide, and faces left.
#pragma once

#include "standin/canvas.h"

namespace standin {

enum class Eyes { Open, Shut, Happy, Wide, Squeezed, Sad, Dizzy };
enum class Mouth { Smile, Grin, Round, Frown, Wobbly, Full };
// A small mark beside his head that says what he feels.
enum class Sign { None, Alarm, Question, Stars, Note, Sweat, Sparkles, Sleep, Love };

// The scale at which he walks the stages, 200 high. A pose's lengths are measured at this size.
constexpr double lifeSize = 200.0 / 130;

struct Pose {
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  double leftArm = 25, rightArm = 25;  // degrees out from hanging down, as we see them
  Color color = violet;
  double turn = -0.5;  // -1 faces left, 0 faces us, 1 faces right
  bool back = false;   // seen from behind
  double nod = 0;      // -1 looks up, 1 looks down
  double lean = 0;     // degrees, from the hips
  double crouch = 0;   // 1 sits on the ground
  double tall = 1, wide = 1;
  double sway = 12;  // degrees by which the stalk bends
  double stalk = 40;
  Point leftFoot, rightFoot;  // from where they stand
  Point shift;
  double spin = 0;  // degrees, about his middle
  double size = 1;
  Color marble = violet.lighter(0.35);
  double glow = 0;
  Sign sign = Sign::None;
};

void zibble(Canvas c, const Pose& pose = {});
// Zibble seated on a cloud, 200 wide, whose middle is the origin.
void cloudRider(Canvas c, Pose pose);

}  // namespace standin
