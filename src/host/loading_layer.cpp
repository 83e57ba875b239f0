/*
 * Stacks the loading picture once, in onEnter: a black sheet, the background, and on it the
 * stage's picture and the hero. The last two are children of the background, so its position and
 * scale carry over to them.
 */
#include "host/loading_layer.h"

#include <array>
#include <string>

namespace zibble {
namespace {

constexpr Colour black{0, 0, 0};

// Lower-left corners, in pixels of the background.
struct Spot {
  Vec2 loadingPicturePos;
  Vec2 loadingHeroPos;
};

// By picture, from 1.
constexpr std::array<Spot, 6> spots{{
    {{319, 186}, {386, 207}},
    {{224, 191}, {278, 216}},
    {{118, 195}, {145, 207}},
    {{140, 175}, {190, 178}},
    {{163, 112}, {192, 117}},
    {{109, 127}, {149, 131}},
}};

}  // namespace

std::shared_ptr<LoadingLayer> LoadingLayer::create() {
  auto layer = std::make_shared<LoadingLayer>();
  // The last stage returns to the tower, and shares its picture.
  layer->pictureIndex = gl_iGame_Stage == lastStage ? towerStage : gl_iGame_Stage;
  return layer;
}

void LoadingLayer::onEnter() {
  // Pictures count from 1 and the array from 0. An index outside 1 to 6 makes at() throw, 0
  // included, as -1 converts to a huge unsigned value.
  const Spot& spot = spots.at(pictureIndex - 1);
  const bool highResolution = isPhone() && !isNotRetina;

  addChild(std::make_shared<ColourLayer>(black, gl_WinSize));

  Sprite& background = addChild(Sprite::create("loading/loading.png"));
  background.setPosition(gl_WinSize.centre());
  background.setScale(isNotRetina ? 1 : 2);

  const std::string path = "loading/loading_s" + std::to_string(pictureIndex) + ".png";
  Sprite& stage = background.addChild(Sprite::create(path));
  stage.setAnchor({0, 0});
  stage.setPosition(highResolution ? design(spot.loadingPicturePos) : spot.loadingPicturePos);

  Sprite& hero = background.addChild(Sprite::create("loading/loading_1.png"), 2);
  // The table gives the picture's corner but setPosition places its anchor, so an offset from the
  // corner is added.
  const Vec2 pivot = hero.contentSize().at({1.0 / 2, 1.0 / 3});
  hero.setAnchor({0.5, 0.3});
  hero.setPosition(highResolution ? design(spot.loadingHeroPos) + pivot
                                  : spot.loadingHeroPos + pivot / 2);
  hero.run(forever(thereAndBack(rotateBy(0.4, -10))));
}

}  // namespace zibble
