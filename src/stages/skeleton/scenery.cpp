/*
 * Builds a stage's picture from its plan, then dims, pops and shakes it during play.
 * init_StageArr() has to come before create(), because the sprites take their corners and scales
 * from the shared tables. Later calls go back to the same tables: a shake ends at the room's
 * stored corner, and a released object returns to its stored z. The veil's visibility is itself
 * the record of whether the room is dimmed.
 */
#include "stages/skeleton/scenery.h"

namespace zibble {
namespace {

constexpr Colour veil{0, 0, 0, 120};
constexpr int dimmedFrontOpacity = 80;
constexpr int popTag = 100;

int scaleEntry(Stored stored) { return stored == Stored::FullSize ? 1 : 2; }

void enterInTables(int key, Vec2 corner, int z, Stored stored) {
  gl_pObj_Pos.at(key) = corner;
  gl_iObj_LayerLoc.at(key) = z;
  gl_iObj_Scale.at(key) = scaleEntry(stored);
}

}  // namespace

void Scenery::init_StageArr() const {
  for (const auto* pieces : {&plan_.backBg, &plan_.mainBg, &plan_.frontBg, &plan_.afterObjects}) {
    for (const Piece& piece : *pieces)
      enterInTables(piece.key, piece.corner, piece.z, piece.stored);
  }
  for (int n = 0; const ObjectRow& row : plan_.objects) {
    // An object with a zAfterSelection is created at z and moves to the other value when it is
    // first released.
    enterInTables(keyOf(n), row.corner, row.zAfterSelection.value_or(row.z), row.stored);
    gl_iObj_State.at(n) = row.state;
    gl_iObj_Command.at(n) = row.command;
    gl_iObj_TouchCnt.at(n) = row.touchCount;
    ++n;
  }
}

void Scenery::create() {
  createPieces(plan_.backBg);
  createMainBg();
  createPieces(plan_.frontBg);
  createObj();
  createPieces(plan_.afterObjects);
  set_BgPos();
}

Node& Scenery::parent(int key) const {
  if (key == onLayer) return layer_;
  if (key == onScrollNode) return *scrollNode_;
  return images_.sprite(key);
}

void Scenery::createPieces(const std::vector<Piece>& pieces) const {
  for (const Piece& piece : pieces) createPiece(piece);
}

void Scenery::createPiece(const Piece& piece, bool growsAboutItsCentre) const {
  // Half-size art keeps its own size on a device that is not Retina, though its table entry stays
  // 2.
  const bool shownAsStored = piece.stored == Stored::HalfSize && isNotRetina;
  const double scale = shownAsStored ? 1 : gl_iObj_Scale.at(piece.key);
  // A cut is measured as seen, so one 100 wide at scale 2 takes 50 from the picture.
  auto created = piece.cut ? Sprite::create(piece.picture, design(*piece.cut) * (1 / scale))
                           : Sprite::create(piece.picture);
  Sprite& sprite = images_.add(piece.key, std::move(created), parent(piece.parent), piece.z);

  sprite.setScale(scale);
  sprite.setAnchor(piece.anchor);
  // One that grows about its centre is placed at its stored size, also where it is shown as
  // stored, so that it sits in the same place on every device.
  const Size placedSize = growsAboutItsCentre
                              ? sprite.scaledSize() * (1.0 / gl_iObj_Scale.at(piece.key))
                              : sprite.scaledSize();
  // An object seen 80 wide at scale 2 counts as 40 if it grows about its centre, so its middle
  // lies 20 from the corner, not 40.
  sprite.setPosition(cornerOf(piece.key) + placedSize.at(piece.anchor));
  sprite.setFlipX(piece.mirrored);
  sprite.setVisible(piece.look != Look::Hidden);
  if (piece.look == Look::Transparent) sprite.setOpacity(0);
  if (piece.crisp) sprite.texture().setSmooth(false);
}

// Needs gl_pBgScroll to be set already. The main pieces come before the veil and the portal, which
// hang on the room's sprite.
void Scenery::createMainBg() {
  scrollNode_ = std::make_shared<Node>();
  scrollNode_->setPosition(gl_pBgScroll);
  layer_.addChild(scrollNode_, roomZ);
  createPieces(plan_.mainBg);

  dimLayer = std::make_shared<ColourLayer>(veil, bgImgSize);
  room().addChild(dimLayer, dimZ).setVisible(false);

  if (const auto& portal = plan_.portal) {
    auto& portalParticle =
        room().addChild(ParticleSystem::create("effect/effect_portal.plist"), portal->z);
    portalParticle.setPosition(portal->position);
    portalParticle.setRotation(portal->rotation);
  }
}

void Scenery::createObj() const {
  for (int n = 0; const ObjectRow& row : plan_.objects) {
    createPiece({.key = keyOf(n++),
                 .picture = row.picture,
                 .z = row.z,
                 .anchor = centred,
                 .cut = row.cut,
                 .stored = row.stored,
                 .look = row.state == ObjState::Hidden ? Look::Hidden : row.look,
                 .crisp = row.crisp},
                plan_.objectsGrowAboutTheirCentre);
  }
}

// Pieces on the layer don't move with the scroll node, so each is placed afresh at corner plus
// offset. The others move with their parents.
void Scenery::set_BgPos() const {
  for (const auto* pieces : {&plan_.backBg, &plan_.frontBg}) {
    for (const Piece& piece : *pieces) {
      if (piece.parent != onLayer) continue;
      images_.sprite(piece.key).setPosition(cornerOf(piece.key) + gl_pBgScroll);
    }
  }
}

// Free play calls this in every frame, so nothing is touched unless the state changes.
void Scenery::setDimmed(bool dimmed) const {
  if (dimLayer->isVisible() == dimmed) return;
  dimLayer->setVisible(dimmed);
  set_FrontBg_Opacity();
}

void Scenery::set_FrontBg_Opacity() const {
  for (const Piece& piece : plan_.frontBg) {
    Sprite& sprite = images_.sprite(piece.key);
    sprite.setOpacity(dimLayer->isVisible() ? dimmedFrontOpacity : opaque);
    sprite.setActionsPaused(dimLayer->isVisible());
  }
}

void Scenery::spotlightSelection() const {
  setDimmed(true);
  object(gl_iSelect_Obj).setZ(selectedZ);
}

void Scenery::releaseSelection() const {
  setDimmed(false);
  object(gl_iSelect_Obj).setZ(gl_iObj_LayerLoc.at(keyOf(gl_iSelect_Obj)));
}

// An earlier pop is ended first, or one caught at scale 1.1 would make 1.1 the size to return to.
// From scale 1 the object goes to 1.2 and back in 0.2 seconds.
double Scenery::popSelection() {
  cancelPop();
  poppedObject_ = gl_iSelect_Obj;
  Sprite& sprite = object(poppedObject_);
  scaleBeforePop_ = sprite.scale();
  const Action pop = sequence(scaleTo(0.1, scaleBeforePop_ + 0.2), scaleTo(0.1, scaleBeforePop_),
                              call([this] { poppedObject_ = noObject; }));
  sprite.run(pop, popTag);
  return pop.duration();
}

void Scenery::cancelPop() {
  if (poppedObject_ == noObject) return;
  // The pop stops before the scale is restored, or it would go on changing it.
  object(poppedObject_).stopAction(popTag);
  object(poppedObject_).setScale(scaleBeforePop_);
  poppedObject_ = noObject;
}

// Starting from the stored corner keeps a shake that interrupts another from shifting the room for
// good. Other actions on the room's own sprite end here too.
void Scenery::shakeRoom(Shake direction, double step, double rebound, int rounds) const {
  const Vec2 jolt = direction == Shake::Vertical ? Vec2{0, step} : Vec2{step, 0};
  const Vec2 home = cornerOf(roomKey);
  room().stopAllActions();
  room().setPosition(home);
  const Action round = sequence(thereAndBack(moveBy(0.05, jolt)),
                                thereAndBack(moveBy(0.05, {-jolt.x, -rebound * jolt.y})));
  room().run(sequence(repeat(rounds, round), place(home)));
}

}  // namespace zibble
