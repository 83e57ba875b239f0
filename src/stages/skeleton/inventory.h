// The lists of what the hero holds, in the order in which he got it.
#pragma once

#include "shell/codes.h"

namespace zibble {

void insert_InvenItem(int item);
void insert_InvenItem(Skill skill);
// Does nothing if the item is not held.
void delete_InvenItem(int item);

}  // namespace zibble
