/*
 * Plays the second stage as a chain of missions that set_Mission() moves along: the view finds the
 * cloud, the hero walks up to it, a giant wrecks the middle distance, four tethers are swiped away
 * and the hero flies off. The tables describe pictures, objects, clips and effects, and plan()
 * hands them to StageLayer, whose hooks this class fills in. Keys for sprites and animations come
 * from one range, and object numbers double as offsets into the tables, so rows, enumerators and
 * keys have to change together. The hero begins as a child of the middle distance and must be
 * moved to the room before the upheaval shakes that layer.
 */
#include "stages/stage2_layer.h"

#include <algorithm>

namespace zibble {
namespace {

using enum Stage2Layer::Object;
using enum Stage2Layer::Mission;

// A key that begins with First opens a run reached by adding an index: twinkles take 12 to 15, the
// objects 24 to 30, the swaying tethers 36 to 39 and the opening ones 40 to 43. The gaps are not
// free, since heroPlan() uses 35, 48, 49 and numbers from 66 on, and plan() uses 82 and 83.
enum Key {
  FirstIntact = 1,  // three pieces of the middle distance, before the upheaval
  FirstRuined = 4,  // and four after it
  FarDebris = 8,
  NearDebris,
  NearDebrisTail,
  FieldEnd,
  FirstTwinkle,
  LeftPlume = 16,
  RightPlume,
  CloudBase,
  Cloud,
  Giant,
  FirstGiantSegment,  // three of them
  FirstObject = 24,
  Far = 31,
  FarEnd,
  Middle,
  MiddleEnd,
  FirstTetherSwaying = 36,
  FirstTetherOpening = 40,
  LeftPlumeRising = 44,   // and its second sheet
  RightPlumeRising = 46,  // likewise
  HelpKey = 84,
};

constexpr int farZ = 0;
constexpr int middleZ = 1;
constexpr int fieldZ = 4;
constexpr int nearZ = 5;  // of the giant and the near debris, over the rest of the middle distance
constexpr int portalZ = 7;

constexpr int intactPieces = 3;
constexpr int ruinedPieces = 4;
constexpr int giantSegments = 3;
constexpr int twinkles = 4;
constexpr int farDebrisTag = 4;
constexpr int giantTag = 5;
constexpr int nearDebrisTag = 6;
constexpr int cloudBaseTag = 7;
constexpr int cloudTag = 18;
// The automatic scroll starts 120 design units short of viewOfCloud, so the player needs to bring
// the cloud only partly into view.
constexpr double cloudInSight = -160;  // the scroll offset from which the view goes on by itself
constexpr Vec2 viewOfCloud{-40, -40};

// One cell size serves both sheets of a tether, so its swaying and opening pictures must be cut
// alike.
struct Tether {
  const char* swaying;
  const char* opening;
  Vec2 corner;
  int width;
  int height;
};
// Row i belongs to object Tether1 + i and to the animation keys FirstTetherSwaying + i and
// FirstTetherOpening + i. Reordering the rows alone would leave a swipe playing the wrong sheet.
constexpr Tether tethers[] = {
    {"bg/s2/s2_obj_2.png", "bg/s2/s2_obj_2_1.png", {40, 66}, 100, 134},
    {"bg/s2/s2_obj_3.png", "bg/s2/s2_obj_3_1.png", {174, 26}, 82, 184},
    {"bg/s2/s2_obj_4.png", "bg/s2/s2_obj_4_1.png", {308, 44}, 82, 182},
    {"bg/s2/s2_obj_5.png", "bg/s2/s2_obj_5_1.png", {448, 100}, 104, 148},
};

std::vector<Piece> distance() {
  // The corner of Far on the layer. Sky pieces are children of Far, so inSky() subtracts it and
  // the table can give their corners in layer coordinates: the left plume at {74, 254} becomes
  // {114, 14} within Far.
  constexpr Vec2 far{-40, 240};
  // The cut picks the cell shown at rest. For the left plume x is 624, or 3 times the cell width
  // of 208, and for the right one 540, or 3 times 180; both are the fourth cell across.
  const auto inSky = [&](int key, const char* picture, Vec2 corner, std::optional<Rect> cut = {}) {
    return Piece{.key = key,
                 .picture = picture,
                 .corner = corner - far,
                 .z = farZ,
                 .parent = Far,
                 .cut = cut};
  };
  // The ruins wait hidden in their final places until set_Opening() shows them, so nothing has to
  // be loaded or placed while the giant passes.
  const auto ruined = [](int i, const char* picture, Vec2 corner) {
    return Piece{.key = FirstRuined + i,
                 .picture = picture,
                 .corner = corner,
                 .z = middleZ,
                 .parent = Middle,
                 .look = Look::Hidden,
                 .crisp = true};
  };
  // The segments hang on Giant and Giant on Middle. Moving or scaling Giant therefore carries the
  // whole body along, and the segments need no actions of their own.
  const auto giant = [](int key, const char* picture, Vec2 corner) {
    return Piece{.key = key,
                 .picture = picture,
                 .corner = corner,
                 .z = nearZ,
                 .parent = key == Giant ? Middle : Giant,
                 .crisp = true};
  };
  return {
      {Far, "bg/s2/s2_bg_back_1.png", far, farZ, onLayer},
      {FarEnd, "bg/s2/s2_bg_back_1_1.png", {1024, 0}, farZ, Far},
      inSky(FirstTwinkle, "bg/s2/s2_bg_item_1.png", {128, 536}),
      inSky(FirstTwinkle + 1, "bg/s2/s2_bg_item_2.png", {484, 596}),
      inSky(FirstTwinkle + 2, "bg/s2/s2_bg_item_3.png", {926, 600}),
      inSky(FirstTwinkle + 3, "bg/s2/s2_bg_item_4.png", {1172, 546}),
      inSky(LeftPlume, "bg/s2/s2_bg_item_5_1.png", {74, 254}, Rect{624, 0, 208, 600}),
      inSky(RightPlume, "bg/s2/s2_bg_item_6_1.png", {640, 274}, Rect{540, 0, 180, 590}),

      {Middle, "bg/s2/s2_bg_back_2.png", {-20, -40}, middleZ, onLayer},
      {MiddleEnd, "bg/s2/s2_bg_back_2_1.png", {1024, 0}, middleZ, Middle},
      {FirstIntact, "bg/s2/s2_bg_back_2_1_1.png", {406, 288}, middleZ, Middle},
      {FirstIntact + 1, "bg/s2/s2_bg_back_2_1_2.png", {588, 222}, middleZ, Middle},
      {FirstIntact + 2, "bg/s2/s2_bg_back_2_1_3.png", {1090, 314}, middleZ, Middle},
      ruined(0, "bg/s2/s2_bg_back_2_2_1.png", {18, 206}),
      ruined(1, "bg/s2/s2_bg_back_2_2_2.png", {144, 294}),
      ruined(2, "bg/s2/s2_bg_back_2_2_3.png", {482, 216}),
      ruined(3, "bg/s2/s2_bg_back_2_2_4.png", {908, 206}),
      {FarDebris, "bg/s2/s2_bg_back_2_3.png", {276, 56}, middleZ, Middle},
      giant(Giant, "bg/s2/s2_bg_item_9.png", {1300, 240}),
      giant(FirstGiantSegment, "bg/s2/s2_bg_item_10.png", {1024, 0}),
      giant(FirstGiantSegment + 1, "bg/s2/s2_bg_item_11.png", {2048, 0}),
      giant(FirstGiantSegment + 2, "bg/s2/s2_bg_item_12.png", {3072, 0}),
      {NearDebris, "bg/s2/s2_bg_back_2_4.png", {0, 142}, nearZ, Middle},
      {NearDebrisTail, "bg/s2/s2_bg_back_2_4_1.png", {1024, 0}, nearZ, NearDebris},
  };
}

// The rows must stand in the order of the Object enum, because an object is found by its number.
// CloudSeat is transparent: the cloud that is seen is the sprite Cloud, while the seat takes the
// tap and gives the bubble and the cloud effect their position.
std::vector<ObjectRow> objects() {
  std::vector<ObjectRow> rows = {{.picture = "bg/s2/s2_obj_1.png",
                                  .corner = {42, 196},
                                  .state = ObjState::Tappable,
                                  .look = Look::Transparent}};
  for (const Tether& tether : tethers) {
    rows.push_back({.picture = tether.swaying,
                    .corner = tether.corner,
                    .state = ObjState::WantsSwipe,
                    .command = Command::Sideways,
                    .cut = firstCell(tether.width, tether.height)});
  }
  rows.push_back({"bg/s2/s2_obj_6.png", {746, -2}, ObjState::Tappable});
  rows.push_back({"bg/s2/s2_obj_7.png", {878, 0}, ObjState::Tappable});
  return rows;
}

// He starts small, at scale 0.3, as a child of Middle, so he moves with the distant scenery while
// the player looks for the cloud. playWalkIn() enlarges him step by step up to 1.5.
HeroPlan heroPlan() {
  return {
      .heroKey = 35,
      .heroIdleKey = 48,
      .heroWaitKey = 49,
      .earthquakeKey = 67,
      .clips = {{66, Clip::WalkFront},
                {72, Clip::SurpriseBack},
                {73, Clip::CloudRide1},
                {74, Clip::CloudRide2},
                {75, Clip::CloudRide3},
                {76, Clip::CloudRide4},
                {77, Clip::Shake},
                {78, Clip::Pity},
                {79, Clip::FlyFall},
                {80, Clip::Glide},
                {81, Clip::Fly}},
      .start = design(892, 260),
      .parent = Middle,
      .scale = 0.3,
      .waitsIn = {FindCloud, Untie},
      .answersTapsIn = {Untie},
      .silentWow = true,
  };
}

// Burst is a child of Giant and travels with it. It is endless, so it stays until clearUpheaval()
// takes it away.
std::vector<EffectRow> effectRows() {
  return {
      {.id = Effect::Burst,
       .description = "effect/effect_4.plist",
       .places = [](const Scenery&) { return std::vector{design(160, 40)}; },
       .scale = 2,
       .endless = true,
       .parent = Giant,
       .z = nearZ},
      {.id = Effect::Cloud,
       .description = "effect/effect_cloud.plist",
       .places =
           [](const Scenery& scenery) {
             return std::vector{scenery.object(CloudSeat).position() - design(0, 40)};
           },
       .sound = Sound::Cloud},
  };
}

// The view starts at the horizontal end away from the cloud, which gives FindCloud its distance to
// cover. The speed setting carries over because WalkIn leads straight into Upheaval, with no free
// play between them.
StagePlan plan() {
  return {
      .endMission = Finished,
      .backBg = distance(),
      .mainBg = {{roomKey, "bg/s2/s2_bg_1.png", {0, 0}, fieldZ, onScrollNode},
                 {CloudBase, "bg/s2/s2_bg_item_7.png", {64, 84}, fieldZ},
                 {Cloud, "bg/s2/s2_bg_item_8.png", {42, 146}, fieldZ},
                 {FieldEnd, "bg/s2/s2_bg_2.png", {714, 0}, fieldZ}},
      .portal = Portal{{120, ZQConvertPoint(146) - 10}, portalZ},
      .objKeyBase = FirstObject,
      .objects = objects(),
      .hero = heroPlan(),
      .scroll = {.start = {farthestScroll().x, ZQConvertPoint(-40)}},
      .arrow = {.sidewaysArrowKey = 82, .popsObject = false},
      .effects = effectRows(),
      .speedButtonKey = 83,
      .speedCarriesOverToNextEvent = true,
  };
}

}  // namespace

Stage2Layer::Stage2Layer() : StageLayer(plan()) {}

// The debris is moved aside here and not in distance(), so that its planned corners stay in the
// table. playUpheaval() reads them through Scenery::cornerOf() as the places where the pieces come
// to rest.
void Stage2Layer::createBgItemAction() {
  // The upheaval brings these in from the right.
  sprite(FarDebris).setPosition(design(1300, 56));
  sprite(NearDebris).setPosition(design(1300, 56));
  // playUpheaval() multiplies the giant's path by this scale: at 1.25 it covers 6417.5 design
  // units and not 5134, so the longer body still passes completely.
  if (isTablet()) sprite(Giant).setScale(1.25);

  for (int i = 0; i < twinkles; ++i) sprite(FirstTwinkle + i).run(twinkle(i));
  // Plays the two sheets in turn as one endless loop. The second is stored under key + 1, which is
  // why each plume has two keys reserved.
  const auto plume = [this](int key, const char* start, const char* rest, int width, int height) {
    return forever(
        sequence(imageDictionary.createAnimation_WQ(key, {start, width, height, 3, 3, 0.3}),
                 imageDictionary.createAnimation_WQ(key + 1, {rest, width, height, 4, 4, 0.3})));
  };
  sprite(LeftPlume).run(
      plume(LeftPlumeRising, "bg/s2/s2_bg_item_5.png", "bg/s2/s2_bg_item_5_1.png", 208, 600));
  sprite(RightPlume)
      .run(plume(RightPlumeRising, "bg/s2/s2_bg_item_6.png", "bg/s2/s2_bg_item_6_1.png", 180, 590));

  // The cloud tugs at its tethers.
  sprite(Cloud).run(
      forever(sequence(moveBy(1.2, {0, -10}), moveBy(0.1, {0, 20}), moveBy(0.2, {0, -10}))));
  // The loop gives each tether its own animation key, so that set_ObjState() can erase the sheets
  // of one tether while the others still sway.
  for (int i = 0; const Tether& tether : tethers) {
    const Sheet sheet{tether.swaying, tether.width, tether.height, 3, 3, 0.4, {}, true};
    object(Tether1 + i)
        .run(forever(sequence(imageDictionary.createAnimation_WQ(FirstTetherSwaying + i, sheet),
                              delay(0.3))));
    ++i;
  }
}

// --- The view ---

void Stage2Layer::vMainProc() {
  // The search is made before the base class does its work for the frame. Testing gl_isBgMove
  // keeps a scroll that is already under way from being started again.
  if (gl_iMission == FindCloud && !gl_isBgMove) check_FindCloud();
  StageLayer::vMainProc();
}

void Stage2Layer::check_FindCloud() {
  // Offsets grow towards the cloud: at -200 design units nothing happens yet, while at -160 or
  // beyond the view glides on to {-40, -40} without the player.
  if (gl_pBgScroll.x < ZQConvertPoint(cloudInSight)) return;
  enterEventMode();
  RoomScroll::scrollTo(design(viewOfCloud));
}

void Stage2Layer::onScrollArrived() {
  // set_Mission() advances from whichever mission is current, so the test is essential: an arrival
  // during Untie would otherwise start the ride with the tethers still tied.
  if (gl_iMission == FindCloud) set_Mission();
}

// Under the help bubble, and from then until the next earthquake.
bool Stage2Layer::followsHero() const {
  // In free play the zero count alone keeps the view on the hero. onHeroStoodUp() sets both values
  // when its bubble closes, and once the count is no longer zero this turns false.
  const bool quakeDue = gl_iBgScroll_Mode == Mode::FreePlay && gl_iEarthquake_Cnt == 0;
  return gl_iMission == Untie && (gl_iBgScroll_Mode == Mode::Event || quakeDue);
}

// --- Missions and events ---

void Stage2Layer::set_Mission() {
  // Each case changes gl_iMission before it starts the matching event, because sideActions()
  // already answers for the new mission while that event plays.
  switch (gl_iMission) {
    case FindCloud: gl_iMission = WalkIn; return playWalkIn();
    case WalkIn: gl_iMission = Upheaval; return playUpheaval();
    case Upheaval:
      // The mission first, or the giant's missing action would keep the scroll at its hurried step.
      gl_iMission = Untie;
      resumePlay();
      beginEarthquake();
      return moveBg_heroBy(true);
    // Reached from the tap on the freed cloud in ani_MoveObj_Touch(), and not from the end of an
    // event.
    case Untie: gl_iMission = Ride; return playRide();
    default: gl_iMission = Finished;
  }
}

std::vector<StageLayer::SideAction> Stage2Layer::sideActions() const {
  // These pairs must repeat the keys and tags that playUpheaval() and playRide() pass to
  // playSide(). A side action added there needs its pair here as well.
  if (gl_iMission == Upheaval) {
    return {{Giant, giantTag}, {FarDebris, farDebrisTag}, {NearDebris, nearDebrisTag}};
  }
  if (gl_iMission == Ride) return {{Cloud, cloudTag}, {CloudBase, cloudBaseTag}};
  return {};
}

// From far away, down out of sight behind the field, and up onto it.
void Stage2Layer::playWalkIn() {
  // The number of step cycles sets the duration, and scaling and moving borrow it, so he stops
  // growing and moving just as his last step ends. Changing the cycles changes his pace but not
  // his goal.
  const auto walk = [this](int cycles, double scale, Vec2 to) {
    const Action steps = hero.clip(Clip::WalkFront, cycles);
    return together(scaleTo(steps.duration(), scale), moveTo(steps.duration(), design(to)), steps);
  };
  // The unseen middle part puts him at {550, -50} and waits two seconds. The order near the end
  // matters: {612, 128} is a point of Middle, but {610, 84} is one of the room, since
  // set_vHeroChangeChild() has changed his parent in between.
  ani_EventAc(sequence(delay(0.5), walk(6, 0.5, {800, -50}),
                       together(place(design(550, -50)), delay(2), scaleTo(moment, 0.7)),
                       walk(4, 1.2, {612, 128}), call([this] { set_vHeroChangeChild(); }),
                       walk(1, 1.5, {610, 84}), hero.idle()));
}

// Hands his sprite from Middle to the room. Without this he would tremble along with the middle
// distance during the upheaval and stay behind the field.
void Stage2Layer::set_vHeroChangeChild() { scenery.room().addChild(hero.sprite().detach(), heroZ); }

// A giant thunders through the middle distance and leaves it in ruins.
void Stage2Layer::playUpheaval() {
  effects.show(Effect::Burst);
  play_EffectSnd(Sound::Earthquake);
  // The pieces are swapped at 1 + 2 = 3 seconds. By then the giant has covered two fifths of its
  // path, about 2054 units at scale 1, so its head is near x -754 and its segments, set 1024
  // apart, lie across the pieces being exchanged.
  playSide({Giant, giantTag},
           sequence(delay(1), together(moveBy(5, design(-5134, 0) * sprite(Giant).scale()),
                                       sequence(delay(2), call([this] { set_Opening(); })))));
  playSide({FarDebris, farDebrisTag}, sequence(delay(1), moveTo(2, Scenery::cornerOf(FarDebris))));
  playSide({NearDebris, nearDebrisTag},
           sequence(delay(1), moveTo(1.5, Scenery::cornerOf(NearDebris))));
  // Sixty tremors of 0.05 seconds down and 0.05 back last 6 seconds, the same as the giant's delay
  // of 1 and its run of 5. Each tremor returns to its start, so a full run leaves the layer where
  // it was.
  sprite(Middle).run(repeat(60, thereAndBack(moveBy(0.05, {0, -5}))));
  ani_EventAc(sequence(delay(1), hero.clip(Clip::SurpriseBack), hero.clip(Clip::Pity, 8),
                       hero.clip(Clip::Shake, 6), hero.idle(), call([this] { clearUpheaval(); })));
}

// Only visibility changes here, since the giant is still on its way; the intact pieces are erased
// later, in clearUpheaval().
void Stage2Layer::set_Opening() {
  for (int i = 0; i < intactPieces; ++i) sprite(FirstIntact + i).setVisible(false);
  for (int i = 0; i < ruinedPieces; ++i) sprite(FirstRuined + i).setVisible(true);
}

void Stage2Layer::clearUpheaval() {
  // After a hurried event it would tremble on, and stay behind when the room scrolls.
  sprite(Middle).stopAllActions();
  // The effect goes before its parent Giant, and the segments likewise before the body they hang
  // on.
  effects.remove_effect(Effect::Burst);
  for (int i = 0; i < giantSegments; ++i) imageDictionary.erase(FirstGiantSegment + i);
  imageDictionary.erase(Giant);
  for (int i = 0; i < intactPieces; ++i) imageDictionary.erase(FirstIntact + i);
}

// He jumps on, the cloud shoots up, and he comes flying back across the field.
void Stage2Layer::playRide() {
  // The cloud still bobs from set_ObjState(), and that endless movement would add itself to the
  // take-off.
  sprite(Cloud).stopAllActions();
  effects.create_effect(Effect::Cloud);
  // The hero and the cloud run this same movement, so they rise as one as long as they start
  // together.
  const Action takeOff = easeOut(0.2, moveBy(1.2, design(-300, 800)));
  // He is placed 180 units beyond the right edge, glides 300 to the left and recoils 40, so the
  // crossing begins 80 units inside the window. From there this path carries him to 1080 units
  // left of zero.
  const Vec2 acrossTheWindow{-gl_WinSize.width - ZQConvertPoint(1000), 0};
  ani_EventAc(sequence(hero.clip(Clip::CloudRide1), hero.clip(Clip::CloudRide2),
                       hero.clip(Clip::CloudRide3), hero.clip(Clip::CloudRide4),
                       effects.draw(Effect::Cloud), delay(0.5), takeOff, delay(0.5),
                       place(Vec2{gl_WinSize.width, 0} + design(180, 400)),
                       together(hero.clip(Clip::Glide), easeOut(0.8, moveBy(0.8, design(-300, 0)))),
                       together(moveBy(0.03, design(40, 0)), hero.clip(Clip::FlyFall)),
                       together(sound(Sound::Flight), hero.clip(Clip::Fly, 10),
                                easeInOut(0.6, moveBy(3, acrossTheWindow))),
                       effects.remove(Effect::Cloud)));
  // The cloud leaves after 3.25 + 0.1 + 0.45 = 3.8 seconds. The hero's four clips and his half
  // second of delay must add up to the same, so retiming a clip means retiming this.
  playSide({Cloud, cloudTag},
           sequence(delay(3.25), thereAndBack(moveBy(0.05, {0, -5})), delay(0.45), takeOff));
  // The cloud's rise ends at 3.8 + 1.2 = 5 seconds, so its base begins to fade just before that.
  playSide({CloudBase, cloudBaseTag}, sequence(delay(4.9), fadeOut(1.2)));
}

// After a fall a bubble shows how to hold an earthquake, and then the next one comes.
void Stage2Layer::onHeroStoodUp() {
  enterEventMode();
  const Help help{.key = HelpKey,
                  .films = {{"help/earthquake.png", 368, 260, 4, 2, 0.1},
                            {"help/earthquake.png", 368, 260, 6, 2, 0.1}},
                  .rounds = 2,
                  .secondsAfterRound = 1.5,
                  .inset = {-46, -10}};
  // The callback runs when the bubble has finished. It sets the mode and the count first, because
  // these are what followsHero() tests when the view is to go back to the hero.
  Sprite& hint = bubble.draw_help(help, [this] {
    gl_iBgScroll_Mode = Mode::FreePlay;
    gl_iEarthquake_Cnt = 0;
    moveBg_heroBy(true);
  });
  hint.setFlipX(true);
  // The bubble is set off from the seat by half its own width to the right and a third of its
  // height upwards, so a help picture of another size shifts with it.
  hint.setPosition(object(CloudSeat).position() + hint.contentSize().at({0.5, 1.0 / 3}));
}

// --- The puzzle ---

void Stage2Layer::onTap(Vec2 point) {
  // In the other missions taps are dropped here, so neither plants nor tethers react before the
  // upheaval is over.
  if (gl_iMission == Untie) StageLayer::onTap(point);
}

void Stage2Layer::ani_MoveObj_Touch(int number) {
  if (number != CloudSeat) {
    // Plants and tethers just wobble. The sequence ends in release() and not settle(), because a
    // tap changes nothing about their state.
    objPlaying.at(number) = true;
    object(number).run(sequence(wobble(number == Plant1 ? -10 : -15), release(number)));
  } else if (stateOf(CloudSeat) == ObjState::AlwaysTappable) {
    set_Mission();
  }
}

void Stage2Layer::ani_MoveObj(int number) {
  // Only the tethers ask for a swipe, so the index stays within 0 to 3. Tether3, for example,
  // gives index 2 and the opening key 42.
  const int index = number - Tether1;
  const Tether& tether = tethers[index];
  const Action opening = imageDictionary.createAnimation_WQ(
      FirstTetherOpening + index, {tether.opening, tether.width, tether.height, 3, 3, 0.15});
  objPlaying.at(number) = true;
  // The swaying never ends by itself and would go on changing the picture under the opening
  // animation.
  object(number).stopAllActions();
  object(number).run(sequence(opening, disappear(), settle(number)));
}

void Stage2Layer::set_ObjState(int number) {
  gl_Hero_Action = Reaction::Wow;
  // The state has to be Done before check_SceneCompletion() looks, or the last tether would never
  // count. For Tether2 the keys erased below are 37 and 41.
  stateOf(number) = ObjState::Done;
  removeObject(number);
  imageDictionary.erase(FirstTetherSwaying + number - Tether1);
  imageDictionary.erase(FirstTetherOpening + number - Tether1);
  if (!check_SceneCompletion()) return;

  // The last tether replaces the ordinary wow with the bigger one. From here on a tap on the seat
  // starts the ride.
  gl_Hero_Action = Reaction::BigWow;
  stateOf(CloudSeat) = ObjState::AlwaysTappable;
  sprite(Cloud).stopAllActions();
  sprite(Cloud).run(forever(thereAndBack(moveBy(1, {0, -5}))));
}

bool Stage2Layer::check_SceneCompletion() const {
  // The plants are left out, since they are only for play and never become Done.
  return std::ranges::all_of(std::array{Tether1, Tether2, Tether3, Tether4}, isDone);
}

}  // namespace zibble
