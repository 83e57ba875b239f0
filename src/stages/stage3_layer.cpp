/*
 * Plays the third stage, in which water is collected and poured on four beds, and each watered bed
 * makes the next flower open. Clouds and a drip supply three kinds of water, and two buckets feed
 * a basin that mixes the fourth. useItem() judges what is poured where, set_ObjState() settles
 * what is taken, and playWatering() turns a correct pouring into an event. gl_iMission swings
 * between Water and the flower missions until the beds are done, then leads through the sleeper's
 * waking to the exit. Progress is kept in flowerCount, the two bucket contents and the object
 * states, and the tables depend on the order of the enumerators.
 */
#include "stages/stage3_layer.h"

#include <algorithm>
#include <array>

namespace zibble {
namespace {

using enum Stage3Layer::Object;
using enum Stage3Layer::Mission;

// Runs are reached by adding an index: twinkles take 32 to 36, the thirteen objects 37 to 49 and
// the bed fillings 61 to 64. Numbers missing here are partly taken, as heroPlan() uses 53, 79, 80
// and several from 97 to 108, and plan() uses 109 and 110.
enum Key {
  FirstTile = 1,
  Far = 5,
  FirstFarCopy,  // three of them
  Middle = 9,
  MiddleEnd,
  Front,
  FirstFrontPiece,  // three of them
  Flower4 = 15,     // the flowers are numbered as they grow
  Flower3,
  Flower2,
  PlantHeart,
  Flower1,
  PortalEdge,
  Butterfly1,
  Butterfly2,
  FirstFarCloud = 24,
  Smoke1 = 27,
  Smoke2,
  Chimney1,
  Chimney2,
  Window,
  FirstTwinkle,
  FirstObject = 37,
  Flower4Opening = 57,
  Flower3Opening,
  Flower2Opening,
  Flower1Opening,
  FirstBedFilling,
  BungFlying = 65,
  DropFalling,
  FillingWithA,
  FillingWithB,
  FillingWithDrop,
  MixingAWithB,
  MixingAWithDrop,
  MixingBWithDrop,
  Sleeping,
  Waking,
  Butterfly1Loop,
  Butterfly2Loop,
  WindowLoop,
  WormPeeping,
  HelpKey = 111,
};

constexpr int farZ = 0;
constexpr int middleZ = 1;
constexpr int sceneryZ = 4;
constexpr int plantZ = 10;
constexpr int frontZ = 16;
// For the portal's edge, which has to cover the hero when he jumps in.
constexpr int overTheHeroZ = 20;

constexpr int flowerTag = 7;
constexpr int bedTag = 8;
constexpr int twinkles = 5;
constexpr double cloudAltitude = 650;
constexpr Vec2 landingPlace{1028, 372};
// Scroll offsets, in design units.
constexpr Vec2 viewOfPortal{-40, -40};
// A function and not a constant, because the kind of device is known only at run time.
Vec2 viewOfFlowers() { return {-20, isTablet() ? -100.0 : -160.0}; }

// wants names the one item that useItem() accepts for this bed, and the filling sheet also
// supplies the bed's picture while it is dry.
struct Bed {
  Vec2 corner;
  Sheet filling;
  int wants;
};
// Row i belongs to object Bed1 + i and to the animation key FirstBedFilling + i.
constexpr Bed beds[] = {
    {{442, 176}, {"bg/s3/s3_obj_3.png", 174, 56, 4, 4, 0.1}, CloudA},
    {{612, 242}, {"bg/s3/s3_obj_4.png", 178, 50, 4, 4, 0.1}, CloudB},
    {{684, 332}, {"bg/s3/s3_obj_5.png", 176, 50, 4, 4, 0.1}, Drop},
    {{688, 410}, {"bg/s3/s3_obj_6.png", 140, 40, 4, 4, 0.1}, Mixture},
};

// In the order in which they grow, whichever beds are watered.
struct Flower {
  int key;
  int openingKey;
  Vec2 corner;
  Sheet opening;
};
// Indexed by flowerCount and not by bed, so the order of these rows is the order in which the
// plant blooms.
constexpr Flower flowers[] = {
    {Flower1, Flower1Opening, {0, 570}, {"bg/s3/s3_bg_item_5.png", 236, 186, 5, 4, 0.15}},
    {Flower2, Flower2Opening, {0, 678}, {"bg/s3/s3_bg_item_3.png", 232, 146, 6, 4, 0.15}},
    {Flower3,
     Flower3Opening,
     {76, 558},
     {"bg/s3/s3_bg_item_2.png", 204, 174, 6, 4, 0.15, {}, false, Cells::Design, {-3, 0}}},
    {Flower4, Flower4Opening, {84, 636}, {"bg/s3/s3_bg_item_1.png", 158, 126, 6, 6, 0.15}},
};

constexpr Sheet bungFlying{"bg/s3/s3_obj_7.png", 80, 88, 6, 6, 0.1};
constexpr Sheet dropFalling{"bg/s3/s3_obj_8.png", 114, 66, 8, 8, 0.1};
constexpr Sheet sleeping{"bg/s3/s3_obj_12.png", 404, 248, 4, 2, 0.5};

// The buckets and their fillings share one cell layout, so any filling can play on either bucket;
// basinSheet() does the same for the three mixtures.
constexpr Sheet bucketSheet(const char* path) { return {path, 160, 40, 4, 4, 0.1}; }
constexpr Sheet basinSheet(const char* path) { return {path, 212, 64, 4, 4, 0.1}; }

// A range test, so the flower missions must remain consecutive, with FirstFlower lowest and
// LastFlower highest.
bool isWatering() { return gl_iMission >= FirstFlower && gl_iMission <= LastFlower; }

// Marks each row of a finished table, which saves repeating the flag in the rows and keeps a new
// row from missing it.
template <typename Row>
std::vector<Row> crisp(std::vector<Row> rows) {
  for (Row& row : rows) row.crisp = true;
  return rows;
}

// Far repeats one picture at steps of 512. The three clouds wait 202 units left of its edge, from
// where createBgItemAction() sends them across.
std::vector<Piece> distance() {
  return {
      {Far, "bg/s3/s3_bg_back_1.png", {-40, 418}, farZ, onLayer},
      {FirstFarCopy, "bg/s3/s3_bg_back_1.png", {512, 0}, farZ, Far},
      {FirstFarCopy + 1, "bg/s3/s3_bg_back_1.png", {1024, 0}, farZ, Far},
      {FirstFarCopy + 2, "bg/s3/s3_bg_back_1.png", {1536, 0}, farZ, Far},
      {FirstFarCloud, "bg/s3/s3_bg_item_9.png", {-202, 302}, farZ, Far},
      {FirstFarCloud + 1, "bg/s3/s3_bg_item_9.png", {-202, 272}, farZ, Far},
      {FirstFarCloud + 2, "bg/s3/s3_bg_item_9.png", {-202, 202}, farZ, Far},
      {FirstTwinkle, "bg/s3/s3_bg_item_15.png", {110, 238}, sceneryZ, Far},
      {FirstTwinkle + 1, "bg/s3/s3_bg_item_16.png", {506, 174}, sceneryZ, Far},
      {FirstTwinkle + 2, "bg/s3/s3_bg_item_17.png", {696, 88}, sceneryZ, Far},
      {FirstTwinkle + 3, "bg/s3/s3_bg_item_18.png", {886, 272}, sceneryZ, Far},
      {FirstTwinkle + 4, "bg/s3/s3_bg_item_19.png", {1316, 214}, sceneryZ, Far},

      {Middle, "bg/s3/s3_bg_back_2.png", {-20, 410}, middleZ, onLayer},
      {MiddleEnd, "bg/s3/s3_bg_back_2_1.png", {1024, 0}, middleZ, Middle},
      {Smoke1, "bg/s3/s3_bg_item_10.png", {1068, 242}, sceneryZ, Middle},
      {Smoke2, "bg/s3/s3_bg_item_11.png", {648, 160}, sceneryZ, Middle},
      {Chimney1, "bg/s3/s3_bg_item_12.png", {1062, 242}, sceneryZ, Middle},
      {Chimney2, "bg/s3/s3_bg_item_13.png", {646, 160}, sceneryZ, Middle},
      {Window, "bg/s3/s3_bg_item_14.png", {1084, 88}, sceneryZ, Middle},
  };
}

std::vector<Piece> grounds() {
  // A closed flower is the first cell of its own opening sheet, so the animation starts from
  // exactly the picture already shown.
  const auto bud = [](const Flower& flower) {
    return Piece{.key = flower.key,
                 .picture = flower.opening.path,
                 .corner = flower.corner,
                 .z = plantZ,
                 .cut = firstCell(flower.opening)};
  };
  // The cells cut here must have the sizes given to flutter() in createBgItemAction(), or the
  // butterflies would change size when they start to move.
  const auto butterfly = [](int key, const char* picture, Vec2 corner, Rect cut) {
    return Piece{.key = key, .picture = picture, .corner = corner, .z = sceneryZ, .cut = cut};
  };
  return {
      {roomKey, "bg/s3/s3_bg_1.png", {0, 0}, sceneryZ, onScrollNode},
      {FirstTile, "bg/s3/s3_bg_1_1.png", {0, 512}, sceneryZ},
      {FirstTile + 1, "bg/s3/s3_bg_1_2.png", {512, 512}, sceneryZ},
      {FirstTile + 2, "bg/s3/s3_bg_1_3.png", {1024, 512}, sceneryZ},
      {FirstTile + 3, "bg/s3/s3_bg_1_4.png", {1024, 0}, sceneryZ},
      bud(flowers[3]),
      bud(flowers[2]),
      bud(flowers[1]),
      {PlantHeart, "bg/s3/s3_bg_item_4.png", {108, 652}, plantZ},
      bud(flowers[0]),
      {.key = PortalEdge,
       .picture = "bg/s3/s3_bg_item_6.png",
       .corner = {26, 0},
       .z = overTheHeroZ,
       .look = Look::Hidden},
      butterfly(Butterfly1, "bg/s3/s3_bg_item_7.png", {154, 270}, firstCell(146, 130)),
      butterfly(Butterfly2, "bg/s3/s3_bg_item_8.png", {442, 338}, firstCell(118, 116)),
  };
}

std::vector<Piece> foreground() {
  return {
      {Front, "bg/s3/s3_bg_front_1.png", {0, 0}, frontZ, onLayer},
      {FirstFrontPiece, "bg/s3/s3_bg_front_2.png", {476, 0}, frontZ, Front},
      {FirstFrontPiece + 1, "bg/s3/s3_bg_front_2_1.png", {988, 0}, frontZ, Front},
      {FirstFrontPiece + 2, "bg/s3/s3_bg_front_2_2.png", {1274, 0}, frontZ, Front},
  };
}

// The rows stand in the order of the object numbers, on which rows[Bung] and the other lookups
// below rely. At the start the clouds can be taken and the beds and buckets want items, while the
// drop and the basin are inactive until set_ObjState() and set_WaterBucket() open them.
std::vector<ObjectRow> objects() {
  using enum ObjState;
  const auto atRest = [](const Sheet& sheet, Vec2 corner, ObjState state) {
    return ObjectRow{
        .picture = sheet.path, .corner = corner, .state = state, .cut = firstCell(sheet)};
  };
  // It shows nothing until it is filled.
  const auto dry = [&](const Sheet& sheet, Vec2 corner, ObjState state) {
    ObjectRow row = atRest(sheet, corner, state);
    row.cut = emptyCell(sheet);
    return row;
  };
  // Left of the room and out of sight: with a picture 1600 wide, x would be -400 - 202 = -602.
  // set_RndCloud() brings each cloud back here before a new crossing.
  const Vec2 offstage{bgImgSize.width / -4 - 202, cloudAltitude};

  std::vector<ObjectRow> rows = {
      {"bg/s3/s3_obj_1.png", offstage, Takeable},
      {"bg/s3/s3_obj_2.png", offstage, Takeable},
      dry(beds[0].filling, beds[0].corner, WantsItem),
      dry(beds[1].filling, beds[1].corner, WantsItem),
      dry(beds[2].filling, beds[2].corner, WantsItem),
      dry(beds[3].filling, beds[3].corner, WantsItem),
      atRest(bungFlying, {1258, 428}, WantsSwipe),
      atRest(dropFalling, {1208, 428}, Inactive),
      dry(basinSheet("bg/s3/s3_obj_9.png"), {1074, 98}, Inactive),
      dry(bucketSheet("bg/s3/s3_obj_10.png"), {1040, 210}, WantsItem),
      dry(bucketSheet("bg/s3/s3_obj_11.png"), {1230, 192}, WantsItem),
      atRest(sleeping, {0, 24}, Tappable),
      {"bg/s3/s3_obj_13.png", {976, 212}, Tappable},
  };
  // The arrow in plan() has its departure for the same direction, so a change of command needs a
  // change there too.
  rows[Bung].command = Command::Left;
  // Both stay invisible until their own animation begins with appear().
  rows[Drop].look = rows[Worm].look = Look::Transparent;
  return rows;
}

// Water is the one mission in which he waits and answers taps. While a flower grows, gl_iMission
// holds a flower mission, so he does neither.
HeroPlan heroPlan() {
  return {
      .heroKey = 53,
      .heroIdleKey = 79,
      .heroWaitKey = 80,
      .earthquakeKey = 99,
      .clips = {{97, Clip::WalkSide},
                {98, Clip::WalkFront},
                {104, Clip::Glide, 1.0},
                {105, Clip::Drop},
                {106, Clip::GetOut2},
                {107, Clip::Crouch, 0.7},
                {108, Clip::FallDown3}},
      .start = {farthestScroll().x, roomSize().height - ZQConvertPoint(200)},
      .waitsIn = {Water},
      .answersTapsIn = {Water},
  };
}

StagePlan plan() {
  // The effect bursts from the heart of the plant whichever flower opens, so one place serves all
  // four.
  const auto atPlantHeart = [](const Scenery&) {
    return std::vector{Scenery::cornerOf(PlantHeart) + Vec2{20, 20}};
  };
  return {
      .endMission = Finished,
      .backBg = crisp(distance()),
      .mainBg = crisp(grounds()),
      .frontBg = crisp(foreground()),
      .portal = Portal{design(200, 80)},
      .objKeyBase = FirstObject,
      .objects = crisp(objects()),
      .hero = heroPlan(),
      .scroll = {.start = {ZQConvertPoint(-40), farthestScroll().y}},
      .arrow = {.cmdArrowKey = 109, .departures = {{Command::Left, {10, 0}, 90, {-30, 0}}}},
      .effects = {{Effect::Flower, "effect/effect_flower.plist", atPlantHeart, Sound::FlowerOpen}},
      .speedButtonKey = 110,
  };
}

}  // namespace

Stage3Layer::Stage3Layer() : StageLayer(plan()) {}

// --- The scenery ---

void Stage3Layer::createBgItemAction() {
  for (int i = 0; i < twinkles; ++i) sprite(FirstTwinkle + i).run(twinkle(i));

  // The loop pairs three consecutive keys with three durations. The different speeds keep the
  // clouds from drifting in step, and each ends a full cloud's width past the right edge, so its
  // jump back to the start is not seen.
  for (int key = FirstFarCloud; const double seconds : {8, 6, 10}) {
    const Vec2 start = Scenery::cornerOf(key);
    const auto [width, height] = sprite(key).scaledSize();
    const Vec2 end{bgImgSize.width + width, start.y + height / 2};
    sprite(key++).run(forever(sequence(moveTo(seconds, end), place(start))));
  }

  // The fade lasts longer than the rise, so the smoke hangs still for its last moments: Smoke1
  // rises for 1.5 seconds and is gone after 1.8. It then returns to its chimney and rests 1.5
  // seconds before the next puff.
  const auto rise = [this](int key, double seconds, double height, double fadeSeconds) {
    sprite(key).run(
        forever(sequence(together(moveBy(seconds, design(0, height)), fadeOut(fadeSeconds)),
                         place(Scenery::cornerOf(key)), appear(), delay(1.5))));
  };
  rise(Smoke1, 1.5, 160, 1.8);
  rise(Smoke2, 2.0, 200, 2.2);

  // The list names cells by index, so four drawn cells give six steps, or 0.9 seconds a round. The
  // sheet's path is taken from the sprite itself, which already shows that sheet.
  const auto flutter = [this](int key, int loopKey, Size cell) {
    sprite(key).run(forever(imageDictionary.createAnimation(loopKey, sprite(key).texture().path(),
                                                            cell, {0, 1, 2, 1, 0, 3}, 0.15)));
  };
  flutter(Butterfly1, Butterfly1Loop, {146, 130});
  flutter(Butterfly2, Butterfly2Loop, {118, 116});
  flutter(Window, WindowLoop, {42, 36});

  // This has to come before the next line, which fetches the Sleeping animation by its key.
  createObjectAnimations();
  object(Sleeper).run(forever(imageDictionary.animation(Sleeping)));
  set_RndCloud();
}

// Prepares the animations that later code fetches by key alone, several of them also to be played
// backwards. The flower openings and the waking are made where they are needed, since each plays
// once.
void Stage3Layer::createObjectAnimations() {
  constexpr std::pair<int, Sheet> sheets[] = {
      {BungFlying, bungFlying},
      {DropFalling, dropFalling},
      {FillingWithA, bucketSheet("bg/s3/s3_obj_10.png")},
      {FillingWithB, bucketSheet("bg/s3/s3_obj_11.png")},
      {FillingWithDrop, bucketSheet("bg/s3/s3_obj_10_1.png")},
      {MixingAWithB, basinSheet("bg/s3/s3_obj_9.png")},
      {MixingAWithDrop, basinSheet("bg/s3/s3_obj_9_1.png")},
      {MixingBWithDrop, basinSheet("bg/s3/s3_obj_9_2.png")},
      {Sleeping, sleeping},
      {WormPeeping, {"bg/s3/s3_obj_13_1.png", 66, 56, 6, 6, 0.2, {-20, 48}}},
  };
  for (const auto& [key, sheet] : sheets) imageDictionary.createAnimation_WQ(key, sheet);
  // Counts up from FirstBedFilling in the order of beds, which matches the key that playWatering()
  // works out from the bed's number.
  for (int key = FirstBedFilling; const Bed& bed : beds) {
    imageDictionary.createAnimation_WQ(key++, bed.filling);
  }
}

// One cloud crosses the room at a time, even one whose rain has been taken.
void Stage3Layer::set_RndCloud() {
  // Position, scale and opacity are all restored, so nothing that a crossing or a pick-up did to a
  // cloud is left over for the next one. Both clouds are reset, though one of them then stays out
  // of sight.
  for (const int cloud : {CloudA, CloudB}) {
    object(cloud).setPosition(centreOf(cloud));
    object(cloud).setScale(1);
    object(cloud).setOpacity(opaque);
  }
  // An even number sends CloudA and an odd one CloudB, so each has half the chances and the same
  // cloud may come several times running.
  ani_Cloud(randomBelow(100) % 2 == 0);
}

void Stage3Layer::ani_Cloud(bool first) {
  Sprite& cloud = object(first ? CloudA : CloudB);
  const auto [width, height] = cloud.scaledSize();
  const Vec2 end{bgSize.width + width, ZQConvertPoint(cloudAltitude) + height / 2};
  // set_RndCloud() also runs when a cloud is collected, so the chosen one may still have an old
  // crossing, whose end would start yet another. Together the two methods form a loop that renews
  // itself every 3.5 seconds.
  cloud.stopAllActions();
  cloud.run(sequence(moveTo(3.5, end), call([this] { set_RndCloud(); })));
}

// --- The view ---

// The events between the first and the last aim the view themselves.
bool Stage3Layer::followsHero() const {
  // playWatering() and the finale send the view elsewhere with scrollTo(), and following the hero
  // would pull it back.
  return StageLayer::followsHero() && !isWatering() && gl_iMission != SleeperWakes;
}

// The bed starts to fill 1.2 seconds after the view sets out, whether or not it has arrived, so a
// slower scroll could miss the beginning.
bool Stage3Layer::scrollsTwiceAsFast() const { return gl_isEarthquake || isWatering(); }

void Stage3Layer::bgShake(int /*number*/) { scenery.shakeRoom(Shake::Sideways, 5, 1, 4); }

// --- Missions and events ---

// He flies in from the left, rises out of sight and drops onto the lawn.
void Stage3Layer::ani_OpeningAc() {
  // set_Mission() continues from this value, so it must be set before the event that ends the
  // fall.
  gl_iMission = FallIn;
  gl_pParticle_Pos = design(landingPlace);
  effects.create_effect(Effect::Dust);
  // The point has the same x as the landing place, which makes the drop of 0.4 seconds exactly
  // vertical. He turns round again up there, where he is out of sight.
  const Vec2 overhead{ZQConvertPoint(landingPlace.x), bgSize.height};
  ani_EventAc(sequence(
      flipX(true),
      together(hero.clip(Clip::Glide),
               sequence(delay(0.5), sound(Sound::Flight), moveTo(1.8, overhead))),
      flipX(false), delay(1.2),
      together(
          sequence(moveTo(0.4, design(landingPlace)), effects.draw(Effect::Dust)),
          sequence(hero.clip(Clip::Drop),
                   together(hero.clip(Clip::GetOut2), sequence(delay(0.15), sound(Sound::Jump))))),
      effects.remove(Effect::Dust)));
}

void Stage3Layer::set_Mission() {
  // A flower mission always falls back to Water, so the same step serves a flower in the middle of
  // the game and the start of the finale.
  switch (gl_iMission) {
    case FallIn:
      resumePlay();
      gl_iMission = Water;
      return draw_help();
    case Water:  // only the last flower ends in free play
      // The last flower brings two calls. afterItem() makes the first, which turns LastFlower into
      // Water and gives play back at once; the flower's own call, when it has opened, then finds
      // Water and comes here. An earlier flower makes just the one call, which ends in Water.
      gl_iMission = SleeperWakes;
      enterEventMode();
      RoomScroll::scrollTo(design(viewOfPortal));
      return sleeperWatch_.schedule();
    case FirstFlower:
    case SecondFlower:
    case ThirdFlower:
    case LastFlower:  // the hero is left to finish his wow
      gl_iMission = Water;
      // The speed, its button and the mode are reset one by one here, where the case for FallIn
      // uses resumePlay().
      set_AniSpeed(false);
      showSpeedButton(false);
      gl_iBgScroll_Mode = Mode::FreePlay;
      return;
    case SleeperWakes: gl_iMission = Leave; return playLeave();
    default: gl_iMission = Finished;
  }
}

void Stage3Layer::draw_help() {
  const Help help{.key = HelpKey,
                  .films = {{"help/s3_help.png", 214, 148, 3, 3, 0.5}},
                  .rounds = 3,
                  .secondsAfterRound = 1,
                  .inset = {31, 63}};
  // The bubble takes its x from Bed3 and its y from Bed4, so moving either bed moves it too.
  bubble.draw_help(help).setPosition({object(Bed3).position().x, object(Bed4).position().y});
}

// The view goes to the plant, the bed fills, and the next flower opens. The hero has no part in
// it, so the speed button leaves it at its own pace.
void Stage3Layer::playWatering(int bed) {
  // The flower must be fetched before the next line raises the count. If Bed3 is watered first,
  // flowers[0] opens, the mission becomes FirstFlower and the count 1. A bed is Done once watered,
  // so four waterings use the indexes 0 to 3.
  const Flower& flower = flowers[flowerCount];
  gl_iMission = FirstFlower + flowerCount++;
  beginEvent();
  effects.create_effect(Effect::Flower);
  RoomScroll::scrollTo(design(viewOfFlowers()));

  // Bed and flower run on separate sprites with separate tags, and the two delays alone keep them
  // in order: the bed fills from 1.2 seconds and the flower opens from 1.4.
  playSide({keyOf(bed), bedTag},
           sequence(delay(1.2), imageDictionary.animation(FirstBedFilling + bed - Bed1)));
  const Action opening = imageDictionary.createAnimation_WQ(flower.openingKey, flower.opening);
  // set_Mission() waits for both the opening and its effect, so an event is not over before the
  // flower is seen in full.
  playSide({flower.key, flowerTag},
           sequence(delay(1.4), together(opening, effects.draw(Effect::Flower)),
                    call([this] { set_Mission(); }), effects.remove(Effect::Sparkle)));
}

// sleeperWatch_ repeats this until the view has arrived on both axes. At {-40, -100} design units,
// for example, y is still short and the sleeper sleeps on.
void Stage3Layer::wakeSleeperOnceInView() {
  beginEvent();
  const Vec2 view = design(viewOfPortal);
  if (gl_pBgScroll.x < view.x || gl_pBgScroll.y < view.y) return;

  // The watch ends first, so the waking below is started just once; the scroll flag is then
  // cleared because the view has reached its goal.
  sleeperWatch_.unschedule();
  gl_isBgMove = false;
  bgShake(Sleeper);
  // The sleeping loop is endless and must be stopped before the waking plays on the same sprite,
  // and before its animation is erased below.
  object(Sleeper).stopAllActions();
  object(Sleeper).run(
      imageDictionary.createAnimation_WQ(Waking, {"bg/s3/s3_obj_12_1.png", 404, 248, 3, 2, 0.55}));
  imageDictionary.erase(Sleeping);
  // The hero does nothing in this event. It supplies the time for the waking, after which
  // SleeperWakes can give way to Leave.
  ani_EventAc(delay(2.2));
}

// He walks down the path and jumps into the portal.
void Stage3Layer::playLeave() {
  const Vec2 brink = design(390, 80);
  // The edge lies above the hero, so he seems to sink into the portal. It stays hidden until now,
  // as he would otherwise pass behind it.
  sprite(PortalEdge).setVisible(true);
  gl_pParticle_Pos = brink;
  effects.create_effect(Effect::Dust);
  // He reaches the brink at {390, 80}, and the jump of {-280, -200} ends at {110, -120}, below the
  // bottom of the room. Moving the brink moves both the dust and this end point.
  celebrate(sequence(
      hero.idle(), together(moveTo(1.6, design(852, 160)), hero.clip(Clip::WalkFront, 2)),
      together(moveTo(1.92, brink), hero.clip(Clip::WalkSide, 3)), hero.clip(Clip::Crouch),
      effects.draw(Effect::Dust),
      together(jumpBy(1.2, design(-280, -200), ZQConvertPoint(120)), hero.clip(Clip::FallDown3))));
}

// --- The sources and the beds ---

void Stage3Layer::ani_MoveObj_Touch(int number) {
  const auto play = [&](const Action& action) {
    objPlaying.at(number) = true;
    object(number).run(action);
  };
  switch (number) {
    case CloudA:
    case CloudB: return pickUp(number);
    // The drop is tapped twice on its way to the inventory: the first tap makes it fall, and the
    // second, once set_ObjState() has made it Takeable, picks it up.
    case Drop: {
      if (stateOf(Drop) == ObjState::Takeable) return pickUp(Drop);
      // After the jump the drop is set at a spot measured from the bung's home, so it always rests
      // in the same place; pour() later returns it to its own.
      const Action fall =
          sequence(jumpBy(0.3, design(-40, -90), ZQConvertPoint(10)), sound(Sound::WaterDrop),
                   place(centreOf(Bung) - design(90, 100)));
      return play(
          sequence(appear(), together(imageDictionary.animation(DropFalling), fall), settle(Drop)));
    }
    case Basin:
      // Running the A and B animation backwards is always right here, because set_WaterBucket()
      // makes the basin Takeable for that mixture alone.
      effects.show(Effect::Vanish);
      return play(sequence(imageDictionary.animation(MixingAWithB).reversed(), disappear(),
                           settle(Basin), effects.remove(Effect::Vanish)));
    // The sleeper can be tapped but not woken by it; the hero merely reacts.
    case Sleeper: gl_Hero_Action = Reaction::Miss; return;
    case Worm:
      // The worm ends in release(), since peeping out changes no state and it may be called out
      // again.
      return play(
          sequence(appear(), imageDictionary.animation(WormPeeping), fadeOut(0.5), release(Worm)));
    default: return;
  }
}

// The number can be ignored, because the bung is the only object here that wants a swipe.
void Stage3Layer::ani_MoveObj(int /*number*/) {
  objPlaying.at(Bung) = true;
  object(Bung).run(sequence(
      together(imageDictionary.animation(BungFlying),
               jumpBy(0.7, design(-100, -120), ZQConvertPoint(20)), easeOut(0.2, fadeOut(0.8))),
      settle(Bung)));
}

void Stage3Layer::set_ObjState(int number) {
  switch (number) {
    case Bung:
      gl_Hero_Action = Reaction::Wow;
      stateOf(Bung) = ObjState::Done;
      // Pulling the bung is what makes the drop available; until then it is inactive.
      stateOf(Drop) = ObjState::Tappable;
      return removeObject(Bung);
    case Drop:
      // Both the fall and the pick-up of the drop lead here, and its state tells them apart:
      // Takeable means that it has already fallen and now goes into the inventory.
      if (stateOf(Drop) == ObjState::Takeable) return collect(Drop, Drop);
      gl_Hero_Action = Reaction::Wow;  // it has fallen
      stateOf(Drop) = ObjState::Takeable;
      return;
    case Basin:
      // What is collected is the Mixture and not the Basin itself. Only now do the buckets open
      // again, so no new mixture can run into a basin that is still full.
      stateOf(Basin) = ObjState::Inactive;
      collect(Mixture, Mixture);
      return freeBuckets();
    default:  // a cloud
      collect(number, number);
      // Starts the next crossing at once, since the collected cloud will not finish its own.
      set_RndCloud();
  }
}

void Stage3Layer::useItem(int number, int item) {
  const bool bucket = number == Bucket1 || number == Bucket2;
  // A bucket takes any plain water that neither bucket holds yet: with CloudA in one, another
  // CloudA is a miss but Drop fits. A bed takes just its own item. Testing for a bucket first also
  // keeps a bucket's number from being used as an index into beds.
  const bool fits =
      bucket ? item != Mixture && !bucketsHold(item) : item == beds[number - Bed1].wants;
  gl_Hero_Action = fits ? Reaction::Wow : Reaction::Miss;
  if (!fits) return;

  pour(item);
  if (bucket) return fillBucket(number, item);
  // Marked before the event starts, because afterItem() counts the Done beds while the last flower
  // is still growing.
  stateOf(number) = ObjState::Done;
  playWatering(number);
}

// The item is spent, and its source can give it again.
void Stage3Layer::pour(int item) {
  play_EffectSnd(Sound::WaterDrop);
  delete_InvenItem(item);
  // Tappable means that the drop must fall anew before it can be taken again. The mixture becomes
  // Done, as the one bed that wants it has just received it.
  stateOf(item) = item == Mixture ? ObjState::Done : ObjState::Tappable;
  if (item != Drop) return;
  // The clouds are restored in set_RndCloud(), but nothing else would bring the drop back from
  // where it was picked up.
  object(Drop).setScale(1);
  object(Drop).setPosition(centreOf(Drop));
}

// Play goes on while the last flower grows, so that flower's own set_Mission() starts the finale.
void Stage3Layer::afterItem() {
  if (gl_iMission == LastFlower && check_SceneCompletion()) set_Mission();
}

bool Stage3Layer::check_SceneCompletion() const {
  // The beds alone decide; water left in the buckets or the inventory does not hold up the finale.
  return std::ranges::all_of(std::array{Bed1, Bed2, Bed3, Bed4}, isDone);
}

// --- The buckets ---

void Stage3Layer::fillBucket(int bucket, int item) {
  (bucket == Bucket1 ? bucketContent1 : bucketContent2) = item;
  // Neither of these states is WantsItem, so a full bucket takes nothing more until freeBuckets()
  // is called.
  stateOf(bucket) = bucket == Bucket1 ? ObjState::Inactive : ObjState::Done;
  object(bucket).stopAllActions();
  object(bucket).run(sequence(appear(), filling(item), call([this] { ani_WaterMixed(); }),
                              effects.remove(Effect::Sparkle)));
}

// The water and not the bucket decides the picture, so CloudA looks the same in either one.
// Mixture needs no case, because useItem() keeps it out of the buckets.
Action Stage3Layer::filling(int item) const {
  if (item == Drop) return imageDictionary.animation(FillingWithDrop);
  return imageDictionary.animation(item == CloudA ? FillingWithA : FillingWithB);
}

// Two full buckets run into the basin. A mixture that nobody needs drains away again.
void Stage3Layer::ani_WaterMixed() {
  // Each bucket calls this when it has filled. After the first, the other still holds noItem and
  // nothing happens.
  if (bucketsHold(noItem)) return;
  for (const auto& [bucket, item] :
       {std::pair{Bucket1, bucketContent1}, {Bucket2, bucketContent2}}) {
    // Contents are recorded before the filling is shown, so the first bucket to finish may find
    // the other still filling. Stopping both cancels that second call, and the water is mixed
    // once.
    object(bucket).stopAllActions();
    object(bucket).run(sequence(filling(item).reversed(), disappear()));
  }

  // Two buckets never hold the same water, so the drop's partner is CloudA or else CloudB. Without
  // a drop the pair must be both clouds, and this value goes unused.
  const Key withDrop = bucketsHold(CloudA) ? MixingAWithDrop : MixingBWithDrop;
  const Action mixing = imageDictionary.animation(bucketsHold(Drop) ? withDrop : MixingAWithB);
  // The wanted mixture stays in the basin to be taken; any other stands for half a second, runs
  // back and vanishes.
  const Action shown =
      makesWantedMixture() ? mixing : sequence(mixing, delay(0.5), mixing.reversed(), disappear());
  objPlaying.at(Basin) = true;
  object(Basin).stopAllActions();
  // set_WaterBucket() comes before release(), so the basin already has its new state when it can
  // be touched again.
  object(Basin).run(
      sequence(appear(), delay(0.1), shown, call([this] { set_WaterBucket(); }), release(Basin)));
}

// The buckets take nothing more until the basin is empty.
void Stage3Layer::set_WaterBucket() {
  // The contents must still be there for this test, so they are cleared last. A wanted mixture
  // leaves the buckets closed until the basin is emptied; any other opens them at once.
  if (makesWantedMixture()) {
    stateOf(Basin) = ObjState::Takeable;
  } else {
    freeBuckets();
  }
  bucketContent1 = bucketContent2 = noItem;
}

bool Stage3Layer::makesWantedMixture() const {
  // Both clouds are needed, and the mixture must still be of use: a second one drains away while
  // the first is in the inventory, as it does once Bed4 has been watered.
  return bucketsHold(CloudA) && bucketsHold(CloudB) && stateOf(Mixture) != ObjState::Taken &&
         !isDone(Bed4);
}

void Stage3Layer::freeBuckets() { stateOf(Bucket1) = stateOf(Bucket2) = ObjState::WantsItem; }

}  // namespace zibble
