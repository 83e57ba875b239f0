#include "standin/zibble.h"

namespace standin {

void zibble(Canvas c, const Pose& pose) { c.oval(0, -52, 46, 50).solid(pose.color); }

}  // namespace standin
