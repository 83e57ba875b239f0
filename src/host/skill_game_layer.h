// The timing game in which a colour is won. A large marble shrinks in the middle of the screen,
// and the seven small ones that spring out around it must all be tapped before it is gone. Won or
// lost, the game leaves its result in the shared state and asks the host to remove it.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "host/ring.h"
#include "shell/toolkit.h"

namespace zibble {

class SkillGameLayer : public Layer {
 public:
  static std::shared_ptr<SkillGameLayer> create() { return std::make_shared<SkillGameLayer>(); }

 private:
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  void createSkillImg();
  void init_All();
  void Ani_draw_List();
  void Ani_hide_List(int marble);
  void _checkSkillGame(int marble);
  void vMainProc();
  void _stopSkillAnimation();
  void _exitSkillGame();
  std::optional<int> marbleUnder(const Touch& touch) const;

  Vec2 centre;
  std::vector<Vec2> ringPos;
  std::bitset<ring::mostSlots> hitFlags;

  std::array<Sprite*, ring::mostSlots> marbles_{};
  Sprite* bigMarble_ = nullptr;
  Sprite* flash_ = nullptr;
  Procedure referee_{*this, [this] { vMainProc(); }};
};

}  // namespace zibble
