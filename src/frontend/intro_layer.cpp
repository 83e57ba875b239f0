/*
 * Builds an animated title screen, waits for one tap and then clears itself to serve as the menu's
 * backdrop. The touch mode and the sound effects are dealt with at creation, the pictures and the
 * music on entering. The tap handler works on the sprites that onEnter stored: some it removes,
 * and the title and the hero it sends to new places. The menu itself is only requested, through a
 * shared variable.
 */
#include "frontend/intro_layer.h"

#include <utility>

#include "frontend/placing.h"

namespace zibble {
namespace {

// These values are passed as z, so their order decides what covers what.
enum Depth { Backdrop, FarLayer, NearLayer, Title, Front };

constexpr const char* marblePicture = "menu/menu_zibble_marble.png";
constexpr Colour tapLabelColour{58, 0, 95};

// How far below the window the hero waits, in design units.
constexpr double heroSunk = 622;

// clang-format off
constexpr const char* preloadedEffects[] = {
    "1_push", "1_slide", "1_wakeup", "2_cloud", "2_cloud_jump", "3_flower_open", "3_water_drop",
    "4_bubble", "4_ice", "5_hole_appear", "5_jump", "6_dig", "6_hall_fall", "6_tunnel",
    "6_vin_appear", "6_vin_fall", "7_bridge", "7_bridge_slide", "c_decrease", "c_earthquake",
    "c_earthquake_zibble_fall", "c_fall", "c_fall_zibble_touch", "c_hintmap_get", "c_increase",
    "c_minigame_timing_touch", "c_menu_button", "c_object_appear", "c_object_disappear",
    "c_skill_blue", "c_skill_green", "c_skill_orange", "c_skill_zibble", "c_skill_red", "c_solve",
    "c_surprise", "c_timing", "c_ui_obj_empty_touch", "c_ui_obj_touch", "c_wait_dance", "c_wakeup",
    "c_wow",
};
// clang-format on

Action bob(double seconds, double height) {
  // Going back undoes the move, so the sprite never drifts from its place. One cycle lasts twice
  // `seconds`: 5.2 for bob(2.6, 10).
  return forever(thereAndBack(moveBy(seconds, {0, height})));
}

}  // namespace

std::shared_ptr<IntroLayer> IntroLayer::create() {
  auto layer = std::make_shared<IntroLayer>();
  layer->setTouchMode(TouchMode::Single);
  soundInit();
  return layer;
}

void IntroLayer::soundInit() {
  for (const char* name : preloadedEffects) audio().preloadEffect(effectPath(name));
}

void IntroLayer::onEnter() {
  createMosaic();
  createBobbingLayers();
  createHero();
  createTapLabel();
  bottomMarble = &addAtBottom(*this, marblePicture, Backdrop);
  startMusic("Sound/BGM/bgm_title.ogg");
}

void IntroLayer::onExit() { textures().purge(); }

// The background is four pieces on an invisible frame, which is as large as the tablet's screen on
// every device.
void IntroLayer::createMosaic() {
  const char* firstPiece = "menu/intro_bg.png";
  Sprite& bgFrame = addChild(
      Sprite::create(firstPiece, {0, 0, designScreen.width, designScreen.height}), Backdrop);
  // The pieces are children of the frame and still show, as its opacity is not passed on to them.
  bgFrame.setOpacity(0);
  bgFrame.setPosition(gl_WinSize.centre());

  const Vec2 corner = isTablet() ? design(0, 20) : gl_WinSize.centre();
  // The first piece's size places the rest: if it were 100 by 80, they would start at (0, 80),
  // (100, 0) and (100, 80) from its corner.
  const Size piece = addByCorner(bgFrame, firstPiece, corner).contentSize();
  addByCorner(bgFrame, "menu/intro_bg_5.png", corner + piece.at({0, 1}));
  addByCorner(bgFrame, "menu/intro_bg_4.png", corner + piece.at({1, 0}));
  addByCorner(bgFrame, "menu/intro_bg_6.png", corner + piece.at({1, 1}));
}

// These lengths are points on every device.
void IntroLayer::createBobbingLayers() {
  addByCorner(*this, "menu/intro_bg_1.png", {0, 40}, FarLayer).run(bob(2.6, 10));
  addByCorner(*this, "menu/intro_bg_2.png", {0, -20}, NearLayer).run(bob(2.2, 8));
  titleSprite = &addCentred(*this, "menu/intro_title.png", gl_WinSize.centre(), Title);
  titleSprite->run(bob(2.0, 8));
}

void IntroLayer::createHero() {
  heroSprite = &addAtBottom(*this, "menu/menu_zibble.png", Front);
  heroSprite->setPosition(heroSprite->position() - design(0, heroSunk));
  // Marble and eye are placed in the hero's own space, so they rise with it. They stay hidden
  // until the tap, and bottomMarble shows the same marble picture meanwhile.
  heroMarble = &addByCorner(*heroSprite, marblePicture, design(200, 498));
  heroEye = &addByCorner(*heroSprite, "menu/menu_zibble_eye.png", design(169, 154));
  heroMarble->setVisible(false);
  heroEye->setVisible(false);
}

void IntroLayer::createTapLabel() {
  const bool korean = tarvolklib.getLanguage() == Language::Korean;
  const char* text = korean ? "Zibble을 눌러 주세요" : "Tap to help Zibble";
  tapLabel = &addChild(
      std::make_shared<Label>(text, "Courier New", ZQConvertSize(14), tapLabelColour), Front);
  tapLabel->setPosition(gl_WinSize.centre() - Vec2{0, ZQConvertSize(130)});
  // Each round of the loop begins with a fade in, so the label has to start transparent.
  tapLabel->setOpacity(0);
  tapLabel->run(forever(sequence(fadeIn(1.5), fadeOut(0.5))));
}

void IntroLayer::onTouchEnded(const Touch& /*touch*/) {
  setTouchMode(TouchMode::None);  // a second finger's lift never arrives
  // Both pointers are null from here on, so this handler must not run twice for one layer. The
  // touch mode set above sees to that.
  std::exchange(tapLabel, nullptr)->remove();
  std::exchange(bottomMarble, nullptr)->remove();

  // The title's centre goes half its height above the window's top edge: a title 100 high in a
  // window 320 high ends at y = 370, out of sight.
  const Vec2 aboveTheTop = gl_WinSize.at({0.5, 1}) + titleSprite->contentSize().at({0, 0.5});
  // The bob runs forever and would go on shifting the title during its flight.
  titleSprite->stopAllActions();
  titleSprite->run(
      sequence(scaleTo(0.3, 1.5), together(scaleTo(0.6, 0.3), moveTo(0.6, aboveTheTop))));

  heroMarble->setVisible(true);
  heroEye->setVisible(true);
  heroSprite->run(moveTo(0.5, {heroSprite->position().x, 0}));

  gl_iMove_Scene = SceneRequest::MainMenu;
}

}  // namespace zibble
