/*
 * Runs the first puzzle of the shaft, where one creature is bait for another, which then digs the
 * way down. The counter gl_iMission drives it: set_Mission moves it one step on and starts the
 * film or the play that belongs to the new step. A used item goes through useItem to lureDigger or
 * dig, whose films carry a settle step, and set_ObjState draws the consequences: an object becomes
 * takeable, is collected, or the mission moves on. The films share the particle position, the
 * scroll step and the image dictionary, so the order inside them matters.
 */
#include "stages/stage6_layer.h"

namespace zibble {
namespace {

using enum Stage6Layer::Object;
using enum Stage6Layer::Mission;

// Sprites and animations are numbered together. The five objects take 25 to 29, right before the
// hero's 30, and the seven release films take 73 to 79, below the speed button's 81. A new object
// or film must not run into its neighbour.
enum OwnKey {
  FirstPot = Shaft::FirstOwnKey,
  FirstObject = 25,
  Crawling = 31,
  DiggerResting,
  DiggerWalking,
  Burrowing,
  DiggerSurfacing,
  DiggerDiving,
  FirstReleaseFilm = 73,
};

// Scroll offsets, in design units.
constexpr Vec2 viewOfBottom{-40, -40};
// The y offset falls as the view climbs, so this view lies 360 units higher up the shaft than
// viewOfBottom.
constexpr Vec2 viewOfVin{-40, -400};
// The automatic scroll's steps, in points a frame on every device.
constexpr int stepAfterDigger = 8;
constexpr int stepAfterHero = 4;

constexpr int charactersZ = 9;

std::vector<ObjectRow> objects() {
  using enum ObjState;
  // The rows stand in the order of Stage6Layer::Object, since a row's place is the object's
  // number. Inserting one in the middle would shift the numbers after it.
  return {
      {.picture = "npc/s6_char_g.png",
       .corner = {792, 680},
       .state = Tappable,
       .z = charactersZ,
       .stored = Stored::HalfSize},
      {.picture = "npc/s6_char_vin.png",
       .corner = {471, 688},
       .state = Inactive,
       .command = Command::Left,
       .z = charactersZ,
       .cut = firstCell(248, 298),
       .stored = Stored::HalfSize},
      {.picture = "bg/s6/s6_obj_3.png",
       .corner = {bgImgSize.width, 262},
       .state = Takeable,
       .cut = firstCell(100, 28)},
      {.picture = "bg/s6/s6_obj_4.png",
       .corner = {880, 1240},
       .state = WantsItem,
       .look = Look::Transparent},
      {.picture = "bg/s6/s6_obj_10.png",
       .corner = {82, 1249},
       .state = WantsItem,
       .shake = Shake::Sideways},
  };
}

HeroPlan heroPlan() {
  return {
      .heroKey = 30,
      .heroIdleKey = 37,
      .heroWaitKey = 38,
      .earthquakeKey = 60,
      .clips = {{57, Clip::WalkSide},
                {58, Clip::WalkFront},
                {65, Clip::SurpriseBack},
                {66, Clip::FallDown3},
                {68, Clip::OutOfHole}},
      .start = design(512, 1370),
      .scale = 0.6,
      .opacity = 100,
      .waitsIn = {OnTop},
      .answersTapsIn = {OnTop, AtTheBottom},
  };
}

StagePlan plan() {
  return {
      .endMission = Finished,
      // The planting spots are only scenery as yet.
      .mainBg = {Shaft::halfSized(FirstPot, "bg/s6/s6_obj_5.png", {38, 250}),
                 Shaft::halfSized(FirstPot + 1, "bg/s6/s6_obj_6.png", {818, 260}),
                 Shaft::halfSized(FirstPot + 2, "bg/s6/s6_obj_7.png", {56, 612}),
                 Shaft::halfSized(FirstPot + 3, "bg/s6/s6_obj_8.png", {796, 902})},
      .objKeyBase = FirstObject,
      .objects = objects(),
      .objectsGrowAboutTheirCentre = true,
      .hero = heroPlan(),
      .scroll = {.start = {isTablet() ? 0.0 : -20.0, farthestScroll().y}},
      .speedButtonKey = 81,
  };
}

}  // namespace

// The tunnel mouth starts transparent and appears near the end of dig, once the digger has broken
// through.
Stage6Layer::Stage6Layer()
    : Shaft({.next = ShaftStep::MemoryGame, .tunnelMouth = Look::Transparent}, plan()) {}

// The crawler crosses the floor from right to left, again and again.
void Stage6Layer::createBgItemAction() {
  Shaft::createBgItemAction();
  // One pass of the film is 3 frames of 0.2 s, and 35 passes make 21 s, just as long as the move
  // across the floor. If the speed changes, both numbers must change, or the crawler slides along
  // without crawling.
  const Action crawling = createAnimation_WQ(Crawling, {"bg/s6/s6_obj_3.png", 100, 28, 3, 3, 0.2});
  const Vec2 start = centreOf(Crawler);
  object(Crawler).run(forever(together(
      repeat(35, crawling), sequence(moveTo(21, {ZQConvertPoint(-50), start.y}), place(start)))));
}

// --- Missions and events ---

void Stage6Layer::set_Mission() {
  // The counter moves before the choice, so the cases name the mission that begins now. Calls must
  // come one for each finished step, because an extra one would skip a mission.
  switch (++gl_iMission) {
    case OnTop: return resumePlay();
    case Falling: return playFall();
    case AtTheBottom: removeObject(Digger); return resumePlay();
    case Release: return playRelease();
    default: gl_Hero_Action = Reaction::Busy;
  }
}

std::vector<StageLayer::SideAction> Stage6Layer::sideActions() const {
  if (gl_iMission != Release) return {};
  return {{keyOf(Vin), vinsTag}};
}

// The digging and Vin's release are watched from places of their own.
bool Stage6Layer::followsHero() const {
  // While the digger tunnels the mission is still OnTop, so the scroll that move_Bg starts is not
  // drawn back to the hero, who waits above.
  return Shaft::followsHero() && gl_iMission != OnTop && gl_iMission != Release;
}

// Zibble walks out of the portal.
void Stage6Layer::ani_OpeningAc() {
  const auto downTo = [](double y) { return Vec2{gl_pHero_Pos.x, ZQConvertPoint(y)}; };
  ani_EventAc(
      sequence(together(hero.clip(Clip::WalkFront, 2), moveTo(1.6, downTo(1300)), scaleTo(1.6, 0.8),
                        fadeIn(1.6)),
               together(scaleTo(0.5, 1), moveTo(0.8, downTo(1270)), hero.clip(Clip::WalkFront)),
               hero.clip(Clip::Touch1)));
}

// He hops into the hole, rattles down the tunnel unseen, and climbs out at the bottom.
void Stage6Layer::playFall() {
  // The hero is hidden before the 0.12 s move to the tunnel, so nobody sees him rush down the
  // shaft. He appears again when the noise has had its 2 s.
  ani_EventAc(
      sequence(delay(2.0), together(moveTo(1.28, design(286, 1246)), hero.clip(Clip::WalkSide, 2)),
               together(jumpTo(0.5, design(160, 1220), 10), hero.clip(Clip::FallDown3)),
               sound(Sound::HoleFall), disappear(),
               together(sequence(delay(0.5), sound(Sound::Tunnel)), moveTo(0.12, beforeTunnel())),
               delay(2.0), appear(), hero.clip(Clip::OutOfHole), sound(Sound::HoleFall)));
}

// Vin's pod rocks and falls open.
void Stage6Layer::playRelease() {
  // Six parts of 4 frames at 0.15 s take 3.6 s, so the hero is startled just as the last, shorter
  // part of Vin's film begins.
  ani_EventAc(sequence(delay(3.6), hero.clip(Clip::SurpriseBack), delay(1.5)));
  RoomScroll::scrollTo(design(viewOfVin));

  const auto part = [this](int number, const char* sheet, int frames = 4) {
    return halfSizeFilm(FirstReleaseFilm + number, {sheet, 420, 432, frames, 2, 0.15, vinsOffset});
  };
  playSide({keyOf(Vin), vinsTag},
           sequence(part(0, "npc/s6_char_vin_out.png"), part(1, "npc/s6_char_vin_out_1.png"),
                    part(2, "npc/s6_char_vin_out_2.png"), sound(Sound::VinAppear),
                    part(3, "npc/s6_char_vin_out_3.png"), part(4, "npc/s6_char_vin_out_4.png"),
                    part(5, "npc/s6_char_vin_out_5.png"), part(6, "npc/s6_char_vin_out_6.png", 2)));
}

// --- The puzzle ---

void Stage6Layer::ani_MoveObj_Touch(int number) {
  if (number != GreenGiver) return pickUp(number);
  if (gl_iMission != AtTheBottom) return;
  // Marked before the mission moves on, so that the giver is already done when the release starts.
  stateOf(GreenGiver) = ObjState::Done;
  set_Mission();
}

void Stage6Layer::useItem(int number, int item) {
  // The digger accepts the crawler and the digging spot accepts the digger. Any other pairing
  // returns before giveItem and leaves the item with the player.
  if (item != (number == Digger ? Crawler : Digger)) {
    gl_Hero_Action = Reaction::Miss;
    return;
  }
  giveItem(number, item);
  if (number == Digger) {
    lureDigger();
  } else {
    dig();
  }
}

// The crawler is laid before the hill, and the digger comes out for it.
void Stage6Layer::lureDigger() {
  Sprite& digger = object(Digger);
  const double ground = digger.position().y;
  // This is the sprite that was picked up earlier, so its opacity and size are set afresh before
  // it is laid down.
  object(Crawler).setOpacity(opaque);
  object(Crawler).setScale(1);
  object(Crawler).setPosition(Vec2{0, ground} + design(798, -20));

  digger.setOpacity(opaque);
  digger.run(sequence(
      delay(1.0),
      together(sound(Sound::Dig),
               createAnimation_WQ(DiggerWalking, {"bg/s6/s6_obj_4_4.png", 158, 98, 9, 5, 0.15}),
               moveTo(1.05, {ZQConvertPoint(790), ground})),
      createAnimation_WQ(DiggerResting, {"bg/s6/s6_obj_4.png", 154, 108, 1, 1, 0.3}),
      settle(Digger), effects.remove(Effect::Sparkle)));
}

// The digger burrows in, breaks out of the wall at the bottom, and dives through the floor.
void Stage6Layer::dig() {
  const Action burrowing =
      createAnimation_WQ(Burrowing, {"bg/s6/s6_obj_4_1.png", 224, 140, 8, 4, 0.15, {17, 30}});
  // The digger comes up for 7 frames of 0.15 s, which is 1.05 s, and the mouth's film below waits
  // for that same time.
  const Action surfacing =
      createAnimation_WQ(DiggerSurfacing, {"bg/s6/s6_obj_4_2.png", 262, 160, 7, 4, 0.15});
  const Action diving =
      createAnimation_WQ(DiggerDiving, {"bg/s6/s6_obj_4_3.png", 124, 132, 2, 2, 0.15});
  Sprite& mouth = sprite(TunnelMouth);

  effects.create_effect(Effect::Sand);
  object(DigSpot).run(sequence(sandBurstAt(object(DigSpot)), burrowing, call([this] { move_Bg(); }),
                               effects.remove(Effect::Sparkle)));

  const Action scratching = repeat(5, sequence(sound(Sound::Dig), delay(0.997)));
  // The digger waits out of sight for 3 s while the view scrolls down. Nine dives of 2 frames at
  // 0.15 s then fill the 2.7 s of its way through the floor.
  const Action journey = sequence(
      place(mouth.position() + Vec2{2, ZQConvertPoint(-18)}), delay(3.0), appear(), surfacing,
      together(repeat(9, diving), moveTo(2.7, {mouth.position().x, ZQConvertPoint(-100)})));
  object(Digger).setScale(1);
  // The digger plays the film but DigSpot is settled, because that is the number for which
  // set_ObjState moves the mission on.
  object(Digger).run(sequence(together(scratching, journey), settle(DigSpot)));

  // The sand bursts a moment after the digger appears at 3 s, and the mouth shows at about 4.05 s,
  // when the digger has finished coming out.
  mouth.run(sequence(delay(3.002), sandBurstAt(mouth), delay(1.05), appear(),
                     effects.remove(Effect::Sand)));
}

Action Stage6Layer::sandBurstAt(const Sprite& place) {
  // The position is written when the burst plays, not when it is built. dig builds both bursts
  // beforehand, and they share one global, so the second would otherwise move the first.
  return sequence(call([where = place.position()] { gl_pParticle_Pos = where; }),
                  effects.draw(Effect::Sand));
}

void Stage6Layer::move_Bg() {
  enterEventMode();
  gl_iBgScroll_value = stepAfterDigger;
  RoomScroll::scrollTo(design(viewOfBottom));
}

void Stage6Layer::set_ObjState(int number) {
  // The digger comes here twice. After the lure it is not yet takeable, so the last branch makes
  // it so, and when it is picked up the middle branch collects it and clears the molehill.
  if (number == DigSpot) {
    gl_iBgScroll_value = stepAfterHero;
    for (const int key : {Burrowing, DiggerSurfacing, DiggerDiving}) imageDictionary.erase(key);
    set_Mission();
  } else if (stateOf(number) == ObjState::Takeable) {
    collect(number, number);
    if (number == Digger) imageDictionary.removeSprite(Molehill);
  } else {
    // The digger has eaten the crawler.
    stateOf(Digger) = ObjState::Takeable;
    removeObject(Crawler);
    for (const int key : {Crawling, DiggerWalking, DiggerResting}) imageDictionary.erase(key);
  }
}

}  // namespace zibble
