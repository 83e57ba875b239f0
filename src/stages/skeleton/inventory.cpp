#include "stages/skeleton/inventory.h"

#include <algorithm>
#include <span>

#include "shell/game_state.h"

namespace zibble {

void insert_InvenItem(int item) { gl_iInven_Item.at(gl_iInvenItem_Cnt++) = item; }

void insert_InvenItem(Skill skill) { gl_iInven_Skill.at(gl_iInvenSkill_Cnt++) = skill; }

void delete_InvenItem(int item) {
  const auto held = std::span(gl_iInven_Item).first(gl_iInvenItem_Cnt);
  const auto found = std::ranges::find(held, item);
  if (found == held.end()) return;
  --gl_iInvenItem_Cnt;
  // When the rest move up, the slot past the new end keeps its old value.
  if (found + 1 == held.end()) {
    *found = noItem;
  } else {
    std::copy(found + 1, held.end(), found);
  }
}

}  // namespace zibble
