// The shaft, in which the first and the last step of stage 6 both play: a meadow with the portal on
// top, and a tall burrow under it. Each step adds its own puzzle, and says in a ShaftLayout how it
// finds the things that both show.
#pragma once

#include "stages/skeleton/stage_layer.h"

namespace zibble {

struct ShaftLayout {
  ShaftStep next;  // the step that follows
  Look tunnelMouth;
};

class Shaft : public StageLayer {
 public:
  // The scenery has these keys in both steps. A step's own follow them.
  enum Key {
    Meadow = 1,
    Sky,
    Hills,
    FrontLeft,
    FrontWall,
    FrontRight,
    Molehill,
    FirstWallLife,
    // Empty until a plant grows in them.
    LowLeftStalk = 12,
    LowRightStalk,
    HighLeftStalk,
    HighRightStalk,
    // The ground over the buried thing, when it is dug out, untouched and half dug.
    Hollow,
    Heap,
    HalfHeap,
    TunnelMouth,
    FirstOwnKey,
  };

  static constexpr int backZ = 4;

  // A picture at the back of the room that is stored at half size.
  static Piece halfSized(int key, std::string picture, Vec2 corner, Look look = Look::Shown);
  // Where the hero stands when he has come through the tunnel.
  static Vec2 beforeTunnel() { return design(616, 210); }

 protected:
  // `puzzle` is the step's plan without the shaft.
  Shaft(const ShaftLayout& layout, StagePlan puzzle);

  void createBgItemAction() override;
  void reportFinished() override;

  // The sheets of Vin, the green giver and the plants are stored at half size.
  Action halfSizeFilm(int key, Sheet sheet);

 private:
  const ShaftStep next_;
};

// Vin's large frames are all shifted by this much.
inline constexpr Vec2 vinsOffset{16, -10};
inline constexpr int vinsTag = 7;

}  // namespace zibble
