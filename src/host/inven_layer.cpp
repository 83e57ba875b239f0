/*
 * Runs the ring as a small state machine on listState: Buttons leads to Skills or Items, the
 * centre button leads back, and a choice ends in Chosen, which this code doesn't leave again. The
 * sprites are made once in createInven and wait at gl_pInvenPos until the buttons or a list spring
 * out. Since openList reads listState, the code that closes or uses a list must run before the
 * state changes. The choice is written at once, but the mode is handed back only after a delay.
 */
#include "host/inven_layer.h"

#include <algorithm>
#include <cmath>

#include "host/ring.h"

namespace zibble {
namespace {

constexpr int ringZ = 24;
constexpr int handZ = 25;
constexpr int centreOpacity = 200;
constexpr int shakeTag = 1;
// The mode goes back to free play once the chosen slot has flashed.
constexpr double secondsToShowChoice = 0.6;

// What the ring's centre keeps from the window's edges, in design units.
constexpr double margin = 180;
constexpr double topMargin = 190;

// Clamps the centre into the window less its margins: in design units, an object 50 from the left
// edge opens the ring at 180. In a window too small for both margins the lower-left limit wins, as
// max is applied last.
void moveInvenPos() {
  const Vec2 least = design(margin, margin);
  const Vec2 most = gl_WinSize.at({1, 1}) - design(margin, topMargin);
  gl_pInvenPos = {std::max(least.x, std::min(gl_pInvenPos.x, most.x)),
                  std::max(least.y, std::min(gl_pInvenPos.y, most.y))};
}

// Items count from 0 in the shared state and from 1 in the file names: item 0 in stage 3 is
// ui/item/s3_inven_item_1.png.
std::string itemPicture(int item) {
  return "ui/item/s" + std::to_string(gl_iGame_Stage) + "_inven_item_" + std::to_string(item + 1) +
         ".png";
}

// Puts a button or an entry away at the centre, whatever it was doing.
void init_List(Sprite& sprite) {
  sprite.stopAllActions();
  sprite.setVisible(false);
  sprite.setRotation(0);
  ring::gather(sprite, gl_pInvenPos);
}

// Resetting first also drops a spin still pending from Ani_hide_List, whose last step would hide
// the sprite again after it had sprung out.
void springOut(Sprite& sprite, Vec2 position) {
  init_List(sprite);
  sprite.setVisible(true);
  sprite.run(ring::springTo(position));
}

Action popUp() { return ring::elastic(scaleTo(0.4, 1)); }

void set_TouchOK() { gl_isInvenOpenAc = false; }

// Whatever has taken over since the choice keeps the controls.
void set_selectInven() {
  if (gl_iBgScroll_Mode == Mode::Inventory) gl_iBgScroll_Mode = Mode::FreePlay;
}

}  // namespace

void InvenLayer::onEnter() {
  setTouchMode(TouchMode::Single);
  gl_pInvenPos = {std::trunc(gl_pSelect_ObjPos.x), std::trunc(gl_pSelect_ObjPos.y)};
  gl_iInven_Select_Skill = Skill::None;
  gl_iInven_Select_Item = noItem;
  moveInvenPos();
  createInven();
  // Refuses touches until the centre button has popped up and set_TouchOK runs. Going back from a
  // list doesn't set it again, so the buttons can be tapped while they spring out.
  gl_isInvenOpenAc = true;
}

void InvenLayer::onExit() {
  // The flag is shared and outlives the layer, which may go before its opening animation ends.
  set_TouchOK();
  textures().purge();
}

void InvenLayer::createInven() {
  centreButton_ = &addAtCentre("ui/ui_back.png");
  centreButton_->setOpacity(centreOpacity);
  skillButton_ = &addAtCentre("ui/ui_inven_skill.png");
  itemButton_ = &addAtCentre("ui/ui_inven_item.png");

  for (int i = 0; i < gl_iInvenSkill_Cnt; ++i) {
    const Skill skill = gl_iInven_Skill[i];
    skills_.push_back(
        {{&addEntry(ring::marblePicture(skill))}, &addHighlight(ring::highlightPicture(skill))});
  }
  for (int i = 0; i < gl_iInvenItem_Cnt; ++i) {
    // Braces evaluate from left to right, so the frame is added first and the item's picture lies
    // over it.
    items_.push_back(
        {{&addEntry("ui/ui_inven.png"), &addEntry(itemPicture(gl_iInven_Item[i]))}, nullptr});
  }
  // The items share one highlight, over all of them, which goes to the chosen slot.
  if (!items_.empty()) {
    Sprite& highlight = addHighlight("ui/ui_item_s.png");
    for (Slot& slot : items_) slot.highlight = &highlight;
  }

  Ani_draw_InvenMenu();
  if (RingTutor::isWanted()) tutor_.emplace(*this, handZ, slotPos);
}

Sprite& InvenLayer::addAtCentre(const std::string& picture) {
  Sprite& sprite = addChild(Sprite::create(picture), ringZ);
  sprite.setPosition(gl_pInvenPos);
  return sprite;
}

Sprite& InvenLayer::addEntry(const std::string& picture) {
  Sprite& sprite = addAtCentre(picture);
  init_List(sprite);
  return sprite;
}

Sprite& InvenLayer::addHighlight(const std::string& picture) {
  Sprite& sprite = addAtCentre(picture);
  sprite.setOpacity(0);
  return sprite;
}

bool InvenLayer::onTouchBegan(const Touch& touch) {
  if (gl_isSubMenu || gl_isInvenOpenAc || listState == ListState::Chosen) return false;
  if (listState == ListState::Buttons) {
    return ring::isTouchInside(*skillButton_, touch) || ring::isTouchInside(*itemButton_, touch);
  }
  return ring::isTouchInside(*centreButton_, touch) || slotUnder(touch);
}

void InvenLayer::onTouchEnded(const Touch& touch) {
  if (gl_isSubMenu || listState == ListState::Chosen) return;
  if (listState == ListState::Buttons) {
    tapButtons(touch);
  } else {
    tapList(touch);
  }
}

void InvenLayer::tapButtons(const Touch& touch) {
  if (ring::isTouchInside(*skillButton_, touch)) {
    Ani_draw_List(ListState::Skills);
    if (tutor_) tutor_->skillsOpened();
    play_EffectSnd(Sound::UiTouch);
  } else if (ring::isTouchInside(*itemButton_, touch)) {
    if (items_.empty()) return Ani_Nothing_Item();
    Ani_draw_List(ListState::Items);
    if (tutor_) tutor_->itemsOpened();
    play_EffectSnd(Sound::UiTouch);
  }
}

void InvenLayer::tapList(const Touch& touch) {
  play_EffectSnd(Sound::UiTouch);
  if (ring::isTouchInside(*centreButton_, touch)) {
    // The list has to be hidden first: Ani_draw_InvenMenu sets Buttons, for which openList returns
    // the items even if the skills were open.
    Ani_hide_List();
    Ani_draw_InvenMenu();
    if (tutor_) tutor_->listClosed();
  } else if (const auto slot = slotUnder(touch)) {
    choose(*slot);
  }
}

void InvenLayer::choose(int slot) {
  if (listState == ListState::Skills) {
    gl_iInven_Select_Skill = gl_iInven_Skill[slot];
  } else {
    gl_iInven_Select_Item = gl_iInven_Item[slot];
  }
  Sprite& highlight = *openList()[slot].highlight;
  highlight.setPosition(slotPos[slot]);
  highlight.run(ring::flash());
  Ani_hide_List();
  // Set only now, since the highlight and Ani_hide_List both depend on openList. From here on the
  // ring takes no touch.
  listState = ListState::Chosen;
  centreButton_->run(sequence(delay(secondsToShowChoice), call(set_selectInven)));
}

const std::vector<InvenLayer::Slot>& InvenLayer::openList() const {
  return listState == ListState::Skills ? skills_ : items_;
}

// Of two slots that overlap, the later one lies on top.
std::optional<int> InvenLayer::slotUnder(const Touch& touch) const {
  const auto& list = openList();
  // The index is signed, so that an empty list starts at -1 and skips the loop.
  for (int slot = static_cast<int>(list.size()) - 1; slot >= 0; --slot) {
    if (ring::isTouchInside(*list[slot].sprites.front(), touch)) return slot;
  }
  return std::nullopt;
}

// The entries of a list that has just been closed finish their spin at the centre.
void InvenLayer::init_All() {
  for (const auto* list : {&skills_, &items_}) {
    for (const Slot& slot : *list) {
      for (Sprite* sprite : slot.sprites) ring::gather(*sprite, gl_pInvenPos);
    }
  }
}

void InvenLayer::init_InvenMenu() {
  init_List(*skillButton_);
  init_List(*itemButton_);
  centreButton_->stopAllActions();
  centreButton_->setScale(0);
}

void InvenLayer::Ani_draw_InvenMenu() {
  init_InvenMenu();
  listState = ListState::Buttons;
  // The entries of a list that is closing have begun their spin by then, from their full size.
  skillButton_->setVisible(true);
  skillButton_->run(sequence(call([this] { init_All(); }),
                             ring::springTo(gl_pInvenPos - design(ring::radius, 0))));
  springOut(*itemButton_, gl_pInvenPos + design(ring::radius, 0));
  centreButton_->run(sequence(popUp(), call(set_TouchOK)));
}

void InvenLayer::Ani_draw_List(ListState list) {
  init_InvenMenu();
  listState = list;
  const auto& slots = openList();
  // Kept after the list is drawn, as choose places the highlight from it.
  slotPos = ring::slots(gl_pInvenPos, static_cast<int>(slots.size()));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    for (Sprite* sprite : slots[i].sprites) springOut(*sprite, slotPos[i]);
  }
  centreButton_->run(popUp());
}

void InvenLayer::Ani_hide_List() {
  for (const Slot& slot : openList()) {
    for (Sprite* sprite : slot.sprites) {
      // The sprite stays visible while it spins; init_List then hides it and readies it for the
      // next opening.
      sprite->run(sequence(ring::spinAway(0.4), call([sprite] { init_List(*sprite); })));
    }
  }
}

void InvenLayer::Ani_Nothing_Item() {
  play_EffectSnd(Sound::UiEmpty);
  // A second shake on top of the first would leave the button off its place.
  if (itemButton_->findAction(shakeTag)) return;
  const Action shake =
      sequence(thereAndBack(moveBy(0.04, {5, 0})), thereAndBack(moveBy(0.04, {-5, 0})));
  // Each round goes 5 right and back, then 5 left and back, 4 times 0.04 s, so three rounds take
  // 0.48 s. The tag lets findAction see that the shake is still running.
  itemButton_->run(repeat(3, shake), shakeTag);
}

}  // namespace zibble
