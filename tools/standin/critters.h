// The little face that toys, clouds and small animals share.
#pragma once

#include "standin/canvas.h"

namespace standin {

enum class Spirits { Asleep, Awake, Delighted };

// About 60 across, centred between the eyes.
void littleFace(Canvas c, Spirits spirits = Spirits::Awake);

}  // namespace standin
