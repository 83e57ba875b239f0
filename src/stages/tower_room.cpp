/*
 * Furnishes a room that more than one stage plays in, and animates its scenery and toys. The
 * constructor passes the stage's plan through furnished, which adds the backdrops, wall pieces,
 * toys and water drops before StageLayer receives it. createBgItemAction then starts the endless
 * loops and registers the films that ani_MoveObj_Touch plays later. Keys are a stage's base from
 * the TowerLayout plus a local offset, so the tables, the enums and the layout have to agree.
 */
#include "stages/tower_room.h"

#include <algorithm>
#include <utility>

namespace zibble {
namespace {

// The keys that both stages share.
enum Key { Sky = 1, FrontLeft, FrontRight, FrontGrass, Trickle, Glitter, FirstFirefly };
// And those that are counted from a stage's own: scenery, animations and objects.
enum WallPlant { Bush, Frog, Drip, FirstFern };
// The five ferns take the loops 2 to 6, directly before Glittering at 7. A sixth fern needs the
// later numbers moved up, and a larger range in each stage.
enum Loop { Trickling, Dripping, FirstFernSwaying, Glittering = 7, OwlPeeping, FrogLeaping };
enum Toy { Owl, Pond, Can };

constexpr int skyZ = 0;
constexpr int frontLayerZ = 16;
constexpr int fireflyZ = 20;

constexpr Sheet trickling{"bg/s5/s5_bg_item_1.png", 52, 634, 3, 3, 0.4};
constexpr Sheet glittering{"bg/s5/s5_bg_item_2.png", 326, 766, 2, 2, 0.15};
constexpr Sheet dripping{"bg/s5/s5_bg_item_17.png", 28, 72, 3, 3, 0.4};
constexpr Sheet owlPeeping{"bg/s5/s5_obj_10.png", 54, 104, 5, 5, 0.15};
constexpr Sheet frogLeaping{"bg/s5/s5_bg_item_16.png", 126, 126, 8, 8, 0.12};
constexpr Sheet sprinkling{"bg/s5/s5_obj_12_1.png", 100, 114, 5, 5, 0.15};

struct Firefly {
  Vec2 corner;
  double secondsOn;
  double secondsOff;
  int picture;
  bool strays = false;  // the layout gives its x
};
// The order of the rows fixes their keys, 7 to 15, and towerGrassKey follows at 16. roomPieces and
// createBgItemAction both count through this table from FirstFirefly, so they stay in step.
constexpr Firefly fireflies[] = {
    {{350, 708}, 0.3, 0.3, 3},     {{382, 38}, 0.5, 0.5, 4},  {{410, 326}, 0.6, 0.5, 5},
    {{678, 288}, 0.8, 0.8, 6},     {{566, 240}, 0.5, 0.4, 7}, {{572, 726}, 0.4, 0.5, 4},
    {{0, 822}, 0.8, 0.6, 5, true}, {{282, 778}, 0.6, 0.7, 6}, {{368, 674}, 0.6, 0.6, 7},
};

struct Fern {
  Sheet swaying;
  Vec2 corner;
  bool low = false;  // the layout gives its z
};
constexpr Fern ferns[] = {
    {{"bg/s5/s5_bg_item_18.png", 124, 104, 3, 3, 0.2}, {128, 420}},
    {{"bg/s5/s5_bg_item_19.png", 108, 124, 3, 3, 0.2}, {145, 772}},
    {{"bg/s5/s5_bg_item_20.png", 134, 56, 3, 3, 0.2}, {154, 644}},
    {{"bg/s5/s5_bg_item_21.png", 118, 180, 3, 3, 0.2}, {158, 144}, true},
    {{"bg/s5/s5_bg_item_22.png", 146, 60, 3, 3, 0.2}, {176, 350}, true},
};

Piece still(int key, int picture, Vec2 corner, int z = towerWallZ) {
  return {key, "bg/s5/s5_bg_item_" + std::to_string(picture) + ".png", corner, z, roomKey, centred};
}

// The empty cell keeps a sprite unseen until its animation runs.
Piece moving(int key, const Sheet& sheet, Vec2 corner, int z = towerWallZ,
             Rect (*cell)(const Sheet&) = firstCell) {
  return {key, sheet.path, corner, z, roomKey, centred, cell(sheet)};
}

std::vector<Piece> roomPieces(const TowerLayout& layout) {
  const int plants = layout.firstWallPlantKey;
  std::vector<Piece> pieces = {
      {roomKey, "bg/s5/s5_bg_1.png", {0, 0}, towerWallZ, onScrollNode},
      moving(Trickle, trickling, {10, 248}),
      moving(Glitter, glittering, {642, 188}),
      still(towerGrassKey, 12, {720, 72}, layout.grassZ),
      still(plants + Bush, 15, {66, 340}),
      moving(plants + Frog, frogLeaping, {4, 192}, towerWallZ, emptyCell),
      moving(plants + Drip, dripping, {50, 122}),
  };
  for (int key = FirstFirefly; const Firefly& fly : fireflies) {
    // One firefly has x 0 in the table and takes its place from the layout. Stage 7 puts it at
    // 406.
    const Vec2 corner{fly.strays ? layout.strayFireflyX : fly.corner.x, fly.corner.y};
    pieces.push_back(still(key++, fly.picture, corner, fireflyZ));
  }
  for (int key = plants + FirstFern; const Fern& fern : ferns) {
    pieces.push_back(
        moving(key++, fern.swaying, fern.corner, fern.low ? layout.lowFernsZ : towerWallZ));
  }
  return pieces;
}

std::vector<ObjectRow> toys(const TowerLayout& layout) {
  using enum ObjState;
  return {
      {.picture = owlPeeping.path,
       .corner = {744, 654},
       .state = Tappable,
       .zAfterSelection = layout.toysTableZ,
       .cut = firstCell(owlPeeping)},
      {.picture = "bg/s5/s5_obj_11.png",
       .corner = {170, 48},
       .state = Tappable,
       .zAfterSelection = layout.toysTableZ,
       .look = Look::Transparent},
      {.picture = "bg/s5/s5_obj_12.png",
       .corner = {502, 594},
       .state = Tappable,
       .zAfterSelection = layout.toysTableZ,
       .cut = Rect{352, 0, 176, 192}},
  };
}

// The plan is taken by value and handed back, so the stage's own pieces and objects are kept and
// the room's are added to them.
StagePlan furnished(StagePlan plan, const TowerLayout& layout) {
  plan.backBg = {{Sky, "bg/s5/s5_bg_back_1.png", {-40, 328}, skyZ, onLayer}};
  plan.frontBg = {
      {FrontLeft, "bg/s5/s5_bg_front_1.png", {-20, 0}, frontLayerZ, onLayer},
      {FrontRight, "bg/s5/s5_bg_front_1_1.png", {1024, 0}, frontLayerZ, FrontLeft},
      {FrontGrass, "bg/s5/s5_bg_front_2.png", {layout.frontGrassX, 156}, frontLayerZ, FrontLeft},
  };

  addInKeyOrder(plan.mainBg, roomPieces(layout));

  // The toys go behind the stage's own objects, so layout.firstToy must equal the number of rows
  // that the stage supplied.
  std::ranges::copy(toys(layout), std::back_inserter(plan.objects));
  Piece drops = moving(layout.dropsKey, sprinkling, {26, -44}, layout.dropsZ, emptyCell);
  // The drops hang on the can and move with it, so their corner is counted from the can. In stage
  // 7 its key is 29 + 7 + 2 = 38. They are listed under afterObjects because their parent has to
  // exist first.
  drops.parent = plan.objKeyBase + layout.firstToy + Can;
  plan.afterObjects.push_back(drops);
  return plan;
}

}  // namespace

// The base class is built before layout_, so furnished must use the parameter and not the member.
TowerRoom::TowerRoom(const TowerLayout& layout, StagePlan puzzle)
    : StageLayer(furnished(std::move(puzzle), layout)), layout_(layout) {}

void TowerRoom::createBgItemAction() {
  for (int key = FirstFirefly; const Firefly& fly : fireflies) {
    sprite(key++).run(forever(sequence(fadeIn(fly.secondsOn), fadeOut(fly.secondsOff))));
  }

  const auto loop = [this](int number, const Sheet& sheet) {
    return imageDictionary.createAnimation_WQ(layout_.firstLoopKey + number, sheet);
  };
  const int plants = layout_.firstWallPlantKey;
  sprite(Trickle).run(forever(loop(Trickling, trickling)));
  sprite(plants + Drip).run(forever(loop(Dripping, dripping)));
  for (int i = 0; i < std::ssize(ferns); ++i) {
    sprite(plants + FirstFern + i).run(forever(loop(FirstFernSwaying + i, ferns[i].swaying)));
  }
  // The glitter shows for 2 frames of 0.15 s, fades for 0.3 s and rests for 1.5 s, so it returns
  // every 2.1 s. It has to appear anew each time because the fade leaves it transparent.
  sprite(Glitter).run(
      forever(sequence(appear(), loop(Glittering, glittering), fadeOut(0.3), delay(1.5))));

  // These three are made but not run. ani_MoveObj_Touch fetches them by key, so they must be
  // registered before a toy can be played with.
  loop(OwlPeeping, owlPeeping);
  loop(FrogLeaping, frogLeaping);
  imageDictionary.createAnimation_WQ(layout_.sprinklingKey, sprinkling);
}

void TowerRoom::ani_MoveObj_Touch(int number) {
  // The end leaves the toy's own sprite alone: the puzzle may be tipping the can meanwhile.
  const auto play = [&](Sprite& part, const Action& action) {
    // The flag belongs to the toy's number even when another sprite plays the film, as the frog
    // does for the pond and the drops do for the can.
    objPlaying.at(number) = true;
    part.run(sequence(action, call([this, number] { objPlaying.at(number) = false; })));
  };
  // Puzzle objects numbered before the toys give a negative difference and fall through to the
  // default. In stage 7 the sunflower gives 2 - 7 = -5.
  switch (number - layout_.firstToy) {
    case Owl: {
      const Action& peep = imageDictionary.animation(layout_.firstLoopKey + OwlPeeping);
      return play(object(number), sequence(peep, delay(0.3), peep.reversed()));
    }
    case Pond: {
      const int frog = layout_.firstWallPlantKey + Frog;
      // The jump is relative, so the frog is put back on its own centre afterwards, or each tap
      // would carry it further away. That happens when the film ends, at 8 frames of 0.12 s, later
      // than the jump of 0.72 s.
      return play(sprite(frog),
                  sequence(together(jumpBy(0.72, design(layout_.frogLeap, -120), 1),
                                    imageDictionary.animation(layout_.firstLoopKey + FrogLeaping)),
                           place(scenery.centreOf(frog))));
    }
    case Can:
      return play(sprite(layout_.dropsKey), imageDictionary.animation(layout_.sprinklingKey));
    default: break;
  }
}

Action TowerRoom::leapTo(Vec2 landing, double angle) {
  // The caller must have created the dust and set its place and angle. The hero turns after
  // landing, so he somersaults in his old stance and then stands on the new side.
  return sequence(hero.clip(Clip::Crouch),
                  together(sound(Sound::Jump), hero.clip(Clip::Roll), moveTo(0.64, landing)),
                  effects.draw(Effect::Dust), rotateTo(0.01, angle));
}

Action TowerRoom::leaveBy(Vec2 threshold, Vec2 beyond) {
  // He shrinks and fades while he walks on, which makes him seem to go away into the distance. The
  // last pause holds the empty doorway for a moment.
  return sequence(
      together(moveTo(1.28, threshold), hero.clip(Clip::WalkSide, 2)),
      together(scaleTo(1.6, 0.6), fadeOut(1.6), moveTo(1.6, beyond), hero.clip(Clip::WalkAway, 2)),
      delay(0.6));
}

}  // namespace zibble
