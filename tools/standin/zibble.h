// Zibble himself, drawn from pose parameters. He stands on the origin, is about 130 high and 110
// wide, and faces left.
#pragma once

#include "standin/canvas.h"

namespace standin {

enum class Eyes { Open, Shut, Happy, Wide, Squeezed, Sad, Dizzy };
enum class Mouth { Smile, Grin, Round, Frown, Wobbly, Full };

struct Pose {
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  double leftArm = 25, rightArm = 25;  // degrees out from hanging down, as we see them
  Color color = violet;
};

void zibble(Canvas c, const Pose& pose = {});

}  // namespace standin
