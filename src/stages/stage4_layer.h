// Stage 4, an icy cave. Zibble frees the red giver from two stones and wins red. A falling
// stalactite breaks the pond's ice over a clam; in the water of a melted icicle the clam yields a
// pearl, and the pearl opens the door. The tunnel, on which red is taught, only leads in a circle.
#pragma once

#include "stages/skeleton/stage_layer.h"

namespace zibble {

class Stage4Layer : public StageLayer {
 public:
  enum Object {
    RedGiver,
    BackStone,
    FrontStone,
    Boulder,   // shuts the tunnel
    IceBlock,  // holds the boulder
    Stalactite,
    Clam,  // also the number of the item that it becomes
    Icicle,
    Pool,
    Pearl,  // likewise
    Door,
    Tunnel,
  };

  enum Mission { Opening, Arrived, Approaching, Exploring, InTunnel, Leaving, Finished };

  static std::shared_ptr<Stage4Layer> create() { return std::make_shared<Stage4Layer>(); }
  Stage4Layer();

 private:
  void createBgItemAction() override;

  void set_Mission() override;
  static bool check_SceneCompletion() { return isDone(Door); }
  bool followsHero() const override;
  void ani_OpeningAc() override;
  Action walkDownFromLanding();
  Action walkToGiver();
  void playTunnel();
  void playExit();

  void ani_MoveObj_Touch(int number) override;
  void ani_MoveObj(int number) override;
  void pushBoulder();
  void dropStalactite();
  void useItem(int number, int item) override;
  void afterItem() override;
  void useSkill(int number, Skill skill) override;
  void meltIceBlock();
  void meltIcicle();
  void set_ObjState(int number) override;
  void clearAway(int number);

  void draw_help(
      const Help& help, const std::function<void()>& whenOver = [] {});
  void explainTimingGame();
  void pointAtIceBlock();
};

}  // namespace zibble
