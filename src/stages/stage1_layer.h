// Stage 1, the room in which Zibble wakes. The tutorial leads through two swipes, two items and
// three pushes; he then tumbles down to the lower floor, and leaves once the pile before the exit
// has been cleared.
#pragma once

#include "stages/skeleton/stage_layer.h"

namespace zibble {

class Stage1Layer : public StageLayer {
 public:
  enum Object {
    Lid,        // swiped down, it uncovers the upper part
    LoosePart,  // swiped up, it is the item for the lower socket
    HiddenPart,
    UpperSocket,
    LowerSocket,
    Cushion,  // pushed to where Zibble will land
    Pile,
    Exit,
    LightSwitch,
    Wobbler,
    Ghost,
    Lever,
  };

  enum Mission { Opening, UpperFloor, Falling, Lying, LowerFloor, Finished };

  static std::shared_ptr<Stage1Layer> create() { return std::make_shared<Stage1Layer>(); }
  Stage1Layer();

 private:
  void createBgItemAction() override;
  void createCircles();
  void draw_hugeAni();
  void bgShake(int number) override;

  void set_Mission() override;
  bool isUpperFloorDone() const;
  bool check_SceneCompletion() const;
  void check_Mission_DownFloor();
  std::vector<SideAction> sideActions() const override;
  void ani_OpeningAc() override;
  void playFall();
  void playGettingUp();
  void playExit();

  void onTap(Vec2 point) override;
  void ani_MoveObj_Touch(int number) override;
  void chipAtPile();
  void clearPile();
  void playToy(int number);
  void ani_MoveObj(int number) override;
  void pushCushion();
  void useItem(int number, int item) override;
  void afterItem() override;
  void set_ObjState(int number) override;

  std::optional<Action> specialIdle() override;
  void openArrow() override;
  void closeArrow(bool obeyed) override;
  void inven_Open() override;
  void inven_Close() override;
  void draw_TutorialCircle();
  Sprite& circleOf(int number) const;
  void retireCircle(int number);

  Procedure hugeAniTimer_{*this, [this] { draw_hugeAni(); }};
};

}  // namespace zibble
