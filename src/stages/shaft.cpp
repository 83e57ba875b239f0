/*
 * Merges the scenery of the shaft with the plan of one step's puzzle, then hands the finished plan
 * to StageLayer. That happens before the base class is constructed, so the helpers are free
 * functions that need no Shaft object. Later the overridden methods set the wall plants swaying
 * and, at the end, name the step that follows.
 */
#include "stages/shaft.h"

#include <utility>

namespace zibble {
namespace {

using enum Shaft::Key;

constexpr int skyZ = 0;
constexpr int hillsZ = 1;
constexpr int overTheDiggerZ = 10;
constexpr int frontLayerZ = 16;

// The toadstools and sprigs on the walls.
struct WallLife {
  const char* picture;
  Vec2 corner;
  double angle;
  double secondsAtRest;
};
// A row's place decides its key. FirstWallLife is 8, so the four rows take keys 8 to 11, right up
// to LowLeftStalk at 12. A fifth row would need the later keys moved.
constexpr WallLife wallLife[] = {
    {"bg/s6/s6_bg_item_3.png", {12, 1070}, -10, 1.0},
    {"bg/s6/s6_bg_item_4.png", {506, 1000}, 8, 2.0},
    {"bg/s6/s6_bg_item_5.png", {14, 382}, -5, 1.5},
    {"bg/s6/s6_bg_item_6.png", {772, 674}, -10, 1.0},
};

Piece farLayer(int key, const char* picture, int z) {
  return {.key = key,
          .picture = picture,
          .corner = {-40, 1266},
          .z = z,
          .parent = onLayer,
          .stored = Stored::HalfOfEachSet};
}

Piece frontPiece(int key, const char* picture, Vec2 corner) {
  return {.key = key,
          .picture = picture,
          .corner = corner,
          .z = frontLayerZ,
          .parent = FrontLeft,
          .crisp = true};
}

std::vector<Piece> roomPieces(const ShaftLayout& layout) {
  std::vector<Piece> pieces = {
      {roomKey, "bg/s6/s6_bg_1.png", {0, 0}, Shaft::backZ, onScrollNode},
      {.key = Meadow,
       .picture = "bg/s6/s6_bg_1_1.png",
       .corner = {0, 1024},
       .z = Shaft::backZ,
       .crisp = true},
      {Molehill, "bg/s6/s6_bg_item_2.png", {878, 1242}, overTheDiggerZ, roomKey, centred},
      Shaft::halfSized(TunnelMouth, "bg/s6/s6_bg_item_11.png", {518, 268}, layout.tunnelMouth),
  };
  for (int key = FirstWallLife; const WallLife& life : wallLife) {
    pieces.push_back(Shaft::halfSized(key++, life.picture, life.corner));
  }
  return pieces;
}

// The far and front layers, the portal and the ripple setting replace whatever the step's plan
// holds there. Only mainBg is added to, so a step puts its own pieces in that list.
StagePlan furnished(StagePlan plan, const ShaftLayout& layout) {
  plan.backBg = {farLayer(Sky, "bg/s6/s6_bg_back_1.png", skyZ),
                 farLayer(Hills, "bg/s6/s6_bg_back_2.png", hillsZ)};
  plan.frontBg = {{FrontLeft, "bg/s6/s6_bg_front_1.png", {-20, 0}, frontLayerZ, onLayer},
                  frontPiece(FrontWall, "bg/s6/s6_bg_front_1_1.png", {920, 248}),
                  frontPiece(FrontRight, "bg/s6/s6_bg_front_1_2.png", {584, 0})};
  plan.portal = Portal{design(496, 1372)};
  plan.ripplesAfterEveryTouch = true;

  addInKeyOrder(plan.mainBg, roomPieces(layout));
  return plan;
}

}  // namespace

Shaft::Shaft(const ShaftLayout& layout, StagePlan puzzle)
    : StageLayer(furnished(std::move(puzzle), layout)), next_(layout.next) {}

Piece Shaft::halfSized(int key, std::string picture, Vec2 corner, Look look) {
  return {.key = key,
          .picture = std::move(picture),
          .corner = corner,
          .z = backZ,
          .anchor = centred,
          .stored = Stored::HalfSize,
          .look = look};
}

void Shaft::createBgItemAction() {
  // Keys are counted off the table just as in roomPieces, so the two loops must keep the same
  // start and order, or a plant would get another one's angle and rest.
  for (int key = FirstWallLife; const WallLife& life : wallLife) {
    sprite(key++).run(forever(sequence(wobble(life.angle), delay(life.secondsAtRest))));
  }
}

void Shaft::reportFinished() {
  // The next step is written first, so that it is already in place for whatever the base class
  // sets off.
  gl_iScene_Step = next_;
  StageLayer::reportFinished();
}

// The sheet is a copy, so the caller's own stays as it was. Its measures are given at full size: a
// cell of 200 by 100 is cut as 100 by 50 on every device.
Action Shaft::halfSizeFilm(int key, Sheet sheet) {
  sheet.cells = Cells::HalfSize;
  return createAnimation_WQ(key, sheet);
}

}  // namespace zibble
