// The inventory ring, which opens over an object that wants an item or a colour. Two buttons pop
// out of a centre button, skills to the left and items to the right, and each spreads what the
// hero holds on a ring. The choice goes into the shared state, and handing the mode back to free
// play tells the stage that it is made. A touch that the ring doesn't claim reaches the stage,
// which then closes it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/ring_tutor.h"
#include "shell/toolkit.h"

namespace zibble {

class InvenLayer : public Layer {
 public:
  static std::shared_ptr<InvenLayer> create() { return std::make_shared<InvenLayer>(); }

 private:
  enum class ListState { Buttons = 0, Skills = 1, Items = 2, Chosen };

  struct Slot {
    // A marble, or a frame and the item's picture. The first is what a touch has to hit.
    std::vector<Sprite*> sprites;
    Sprite* highlight;  // each colour has its own, and the items share one
  };

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void createInven();
  Sprite& addAtCentre(const std::string& picture);
  Sprite& addEntry(const std::string& picture);
  Sprite& addHighlight(const std::string& picture);

  void tapButtons(const Touch& touch);
  void tapList(const Touch& touch);
  void choose(int slot);
  const std::vector<Slot>& openList() const;
  std::optional<int> slotUnder(const Touch& touch) const;

  void init_All();
  void init_InvenMenu();
  void Ani_draw_InvenMenu();
  void Ani_draw_List(ListState list);
  void Ani_hide_List();
  void Ani_Nothing_Item();

  ListState listState = ListState::Buttons;
  std::vector<Vec2> slotPos;  // of the list opened last

  Sprite* skillButton_ = nullptr;
  Sprite* itemButton_ = nullptr;
  Sprite* centreButton_ = nullptr;
  std::vector<Slot> skills_;
  std::vector<Slot> items_;
  std::optional<RingTutor> tutor_;  // only while the tutorial has something to show here
};

}  // namespace zibble
