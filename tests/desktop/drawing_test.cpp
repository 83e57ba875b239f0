// Real pixels, drawn through SDL on each device.
#include "engine/engine_test.h"
#include "support/camera.h"

namespace engine {
namespace {

constexpr Colour black{0, 0, 0};
constexpr Colour red{255, 0, 0};
constexpr Colour blue{0, 0, 255};

// The largest difference in one channel. Alpha is not compared.
int difference(Colour a, Colour b) {
  return std::max(
      {std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

// Gives every pixel of a small picture a colour of its own, without any red.
Colour chart(int x, int y) {
  // The largest picture painted with this is 41 pixels high, which gives 10 + 6 * 40 = 250 and
  // still fits a byte. Neighbours differ by 6, more than wrongPixels forgives, so a cut that is
  // off by one pixel is noticed.
  return {0, static_cast<std::uint8_t>(10 + 6 * x), static_cast<std::uint8_t>(10 + 6 * y)};
}

// Its tests speak in pixels from the top-left corner of the frame.
class Drawing : public EngineTest, public testing::WithParamInterface<std::size_t> {
 protected:
  Drawing() : EngineTest(device()) { director().switchToHighResolution(); }

  static const desktop::Device& device() { return desktop::devices.at(GetParam()); }

  static Vec2 pointAt(double x, double y) {
    // The engine counts y upwards from the bottom and in points, so the row is flipped before the
    // division.
    return Vec2{x, device().pixels().height - y} / device().pixelsPerPoint();
  }

  static Sprite& addCut(const std::string& path, Rect cut, double left, double top) {
    auto& sprite = add<Sprite>(Frame{textures().load(path), cut});
    // A sprite's position is that of its centre, hence half the cut is added to the corner.
    sprite.setPosition(pointAt(left + cut.width / 2, top + cut.height / 2));
    return sprite;
  }

  static void fill(Node& parent, Colour colour) {
    parent.addChild(std::make_shared<ColourLayer>(colour, director().windowSize()));
  }

  // The pixels of an area for which `test` holds; it is given their places within the area.
  int count(SDL_Rect area, const std::function<bool(Colour, int x, int y)>& test) {
    const support::Camera& camera = host.photograph();
    int found = 0;
    for (int y = 0; y < area.h; ++y) {
      for (int x = 0; x < area.w; ++x) found += test(camera.pixel(area.x + x, area.y + y), x, y);
    }
    return found;
  }

  int wrongPixels(SDL_Rect area, const std::function<Colour(int x, int y)>& expected) {
    // A channel may be off by up to 3, which leaves room for rounding when colours blend.
    return count(area, [&](Colour is, int x, int y) { return difference(is, expected(x, y)) > 3; });
  }

  int wrongPixels(SDL_Rect area, Colour expected) {
    return wrongPixels(area, [=](int, int) { return expected; });
  }
};

INSTANTIATE_TEST_SUITE_P(OnDevice, Drawing,
                         testing::Range(std::size_t{0}, desktop::devices.size()));

TEST_P(Drawing, ACutIsCopiedPixelForPixelFlippedOrNot) {
  folder.paint("chart.png", 37, 41, chart);
  // The two low bits of the corner run through the four flips while the cut wanders over the
  // picture. The last cut ends at column 19 + 11 = 30 and row 19 + 8 = 27, still inside 37 by 41.
  for (int corner = 0; corner < 20; ++corner) {
    const bool flipX = corner & 1;
    const bool flipY = corner & 2;
    scene().removeAllChildren();
    // The corner is off the pixel grid on purpose: 100.2 and 49.8 must snap to 100 and 50, or
    // smoothing would mix neighbouring colours.
    Sprite& sprite = addCut("chart.png", {1.0 * corner, 1.0 * corner, 11, 8}, 100.2, 49.8);
    sprite.setFlipX(flipX);
    sprite.setFlipY(flipY);
    const auto expected = [&](int x, int y) {
      // The area is one pixel wider and higher than the cut, so a picture that is stretched or
      // spills over is caught here.
      if (x >= 11 || y >= 8) return black;
      return chart(corner + (flipX ? 10 - x : x), corner + (flipY ? 7 - y : y));
    };
    EXPECT_EQ(wrongPixels({100, 50, 12, 9}, expected), 0) << corner;
  }
}

// Zibble lies on a wall turned by a quarter, and is mirrored for part of the time. The second cell
// of a sheet, whose first cell must never show, has a colour in each quarter.
TEST_P(Drawing, TurnedAndMirroredPicturesPutEachCornerWhereTheyShould) {
  constexpr Colour green{0, 255, 0}, white{255, 255, 255}, magenta{255, 0, 255};
  constexpr int centreX = 106, centreY = 54, margin = 10;
  for (const auto& [width, height] : {std::pair{12, 8}, std::pair{11, 7}}) {
    // The cell's pixel (u, v), counted from its top left.
    const auto cell = [&](int u, int v) {
      // With a width of 11 the left part has 5 columns and the right part 6, so a mirrored picture
      // also differs in where its colours meet.
      const bool left = u < width / 2, top = v < height / 2;
      return top ? (left ? red : green) : (left ? white : blue);
    };
    const std::string sheet = "sheet" + std::to_string(width) + ".png";
    folder.paint(sheet, 2 * width, height,
                 [&](int x, int y) { return x < width ? magenta : cell(x - width, y); });
    for (const int degrees : {0, 90, 180, 270}) {
      for (const int mirror : {0, 1, 2}) {
        scene().removeAllChildren();
        Sprite& sprite = addCut(sheet, {1.0 * width, 0, 1.0 * width, 1.0 * height},
                                centreX - width / 2.0, centreY - height / 2.0);
        sprite.setFlipX(mirror == 1);
        sprite.setFlipY(mirror == 2);
        sprite.setRotation(degrees);
        const bool sideways = degrees % 180 != 0;
        const int boxWidth = sideways ? height : width, boxHeight = sideways ? width : height;
        // Mirrored first, then turned clockwise on the screen.
        const auto expected = [&](int x, int y) {
          x -= margin;
          y -= margin;
          if (x < 0 || y < 0 || x >= boxWidth || y >= boxHeight) return black;
          int u = x, v = y;
          // Goes back from a screen pixel to the picture's pixel, so the turn is undone before the
          // mirroring. For 12 by 8 at 90 degrees, screen pixel (0, 0) gives (0, 7), the white
          // bottom left corner, which a clockwise turn brings to the top left.
          if (degrees == 90) u = y, v = height - 1 - x;
          if (degrees == 180) u = width - 1 - x, v = height - 1 - y;
          if (degrees == 270) u = width - 1 - y, v = x;
          if (mirror == 1) u = width - 1 - u;
          if (mirror == 2) v = height - 1 - v;
          return cell(u, v);
        };
        // The integer division also fixes how half pixels round. An unturned picture 11 wide has
        // its left edge at 106 - 5.5 = 100.5, and its box is expected from 106 - 5 = 101.
        const SDL_Rect area{centreX - boxWidth / 2 - margin, centreY - boxHeight / 2 - margin,
                            boxWidth + 2 * margin, boxHeight + 2 * margin};
        EXPECT_EQ(wrongPixels(area, expected), 0)
            << width << " by " << height << ", " << degrees << " degrees, mirror " << mirror;
      }
    }
  }
}

TEST_P(Drawing, WhatLiesOutsideThePictureStaysEmpty) {
  folder.paint("chart.png", 20, 20, chart);
  addCut("chart.png", {10, -5, 30, 30}, 100, 50);
  // This cut starts just past the picture's last column and must draw nothing. Repeating the edge
  // pixels would paint over the first cut's empty part.
  addCut("chart.png", {20, 0, 30, 30}, 100, 50);
  const auto expected = [](int x, int y) {
    return x < 10 && y >= 5 && y < 25 ? chart(10 + x, y - 5) : black;
  };
  EXPECT_EQ(wrongPixels({100, 50, 30, 30}, expected), 0);
}

TEST_P(Drawing, TilesMeetWithoutASeamAndNoNeighbouringCellBleedsIn) {
  // Only the middle one of nine cells is blue, so a sample taken across any of its edges brings in
  // red.
  folder.paint("sheet.png", 39, 39,
               [](int x, int y) { return x / 13 == 1 && y / 13 == 1 ? blue : red; });
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) addCut("sheet.png", {13, 13, 13, 13}, x * 13, y * 13);
  }
  const auto placeCorner = [](double x, double y) {
    // The position is cleared before measuring, since toWindow would otherwise include the
    // previous shift. The difference then brings the tiles' top left corner to (x, y) under the
    // current scale and rotation.
    scene().setPosition({});
    scene().setPosition(pointAt(x, y) - scene().toWindow()(pointAt(0, 0)));
  };
  for (const double scale : {1.0, 0.83, 1.37}) {
    scene().setScale(scale);
    for (const double shift : {0.0, 0.25, 0.5}) {
      placeCorner(100 + shift, 100 + shift);
      // At the smallest scale the tiles span 78 * 0.83 = 64.7 pixels, so this area stays within
      // their outer edges and sees only the seams between them.
      EXPECT_EQ(wrongPixels({102, 102, 60, 60}, blue), 0) << scale << " " << shift;
    }
  }
  scene().setRotation(30);
  placeCorner(100, 100);
  const SDL_Rect all{0, 0, 300, 300};
  EXPECT_EQ(count(all, [](Colour colour, int, int) { return colour.red > 0; }), 0);
  // The scale is still 1.37 from the loop, so the square covers (78 * 1.37)² = 11420 pixels. Gaps
  // between tiles would lower the count; the tolerance is for the slanted outer edges.
  EXPECT_NEAR(count(all, [](Colour colour, int, int) { return colour.blue > 0; }), 11420, 300);
}

TEST_P(Drawing, OpacityAndThePicturesAlphaBlend) {
  folder.paint("veil.png", 8, 8, [](int, int) { return Colour{255, 0, 0, 128}; });
  fill(scene(), blue);
  addCut("veil.png", {0, 0, 8, 8}, 0, 0).setOpacity(128);
  // The two alphas multiply: 128/255 * 128/255 is about 0.25, which leaves 64 of the red and 191
  // of the blue.
  EXPECT_EQ(wrongPixels({0, 0, 8, 8}, Colour{64, 0, 191}), 0);
}

// Pictures beyond the screen are made ready to draw as they are laid out, with the paint of each,
// and so is the text of a label that has yet to fade in.
TEST_P(Drawing, PicturesBeyondTheScreenLeaveItAsItWas) {
  constexpr Colour grey{90, 120, 150};
  for (const char* name : {"smooth.png", "crisp.png"}) {
    folder.paint(name, 40, 40, [](int, int) { return red; });
  }
  fill(scene(), grey);
  addCut("smooth.png", {0, 0, 40, 40}, -100, 10);
  addCut("crisp.png", {0, 0, 40, 40}, -100, 60).texture().setSmooth(false);
  addEmitter({{"blendFuncDestination", 1}}).setPosition(pointAt(-100, 120));
  add<Label>("Help Zibble", "Courier New", 20, red).setOpacity(0);
  step(2);
  EXPECT_EQ(wrongPixels({0, 0, 80, 80}, grey), 0);
}

TEST_P(Drawing, ALabelIsCentredInItsColourAndHasGlyphsForBothLanguages) {
  // The places, from the label's centre, of its strongly coloured pixels.
  const auto inkOf = [&](const std::string& text, const std::string& font) {
    scene().removeAllChildren();
    add<Label>(text, font, 20, red).setPosition(pointAt(240, 100));
    std::vector<Vec2> ink;
    count({0, 50, 480, 100}, [&](Colour colour, int x, int y) {
      if (colour.red > 128 && colour.blue == 0) ink.push_back({x - 240.0, y - 50.0});
      // Here count only serves to walk over the pixels, and its result is not used.
      return false;
    });
    return ink;
  };
  const auto english = inkOf("Help Zibble", "Courier New");
  ASSERT_FALSE(english.empty());
  const auto [left, right] = std::ranges::minmax(english, {}, &Vec2::x);
  // The text has 11 letters, so half of it is 11 * 12 / 2 = 66 points.
  const double halfWidth = 11 * 6 * device().pixelsPerPoint();  // a letter is 12 points wide
  EXPECT_NEAR(left.x, -halfWidth, 6);
  EXPECT_NEAR(right.x, halfWidth, 6);
  // A face without these characters would draw the same box for each.
  EXPECT_NE(inkOf("눌러", "Courier New"), inkOf("주세", "Courier New"));
  EXPECT_GT(inkOf("v.1", "Verdana-Bold").size(), inkOf("v.1", "Verdana").size() * 1.2);
}

TEST_P(Drawing, ParticlesAreTintedAndCanAddUp) {
  fill(scene(), blue);
  // With 771 the particle replaces the blue behind it, and with 1 its red is added to the blue and
  // gives magenta.
  for (const auto& [blending, expected] : {std::pair{771, red}, {1, Colour{255, 0, 255}}}) {
    ParticleSystem& emitter = addEmitter({{"blendFuncDestination", blending},
                                          {"startColorGreen", 0},
                                          {"finishColorGreen", 0},
                                          {"startColorBlue", 0},
                                          {"finishColorBlue", 0}});
    emitter.setPosition(pointAt(104, 104));
    step(2);
    EXPECT_EQ(wrongPixels({100, 100, 8, 8}, expected), 0);
    // Exactly 64 pixels may differ from the background, so the particle must fill its square and
    // nothing around it.
    EXPECT_EQ(wrongPixels({90, 90, 30, 30}, blue), 8 * 8);
    // Otherwise the first emitter's particles would still be in the second picture.
    emitter.remove();
  }
}

TEST_P(Drawing, ACrossFadeBlendsTheFinishedScenes) {
  fill(scene(), red);
  const auto next = std::make_shared<Scene>();
  fill(*next, Colour{0, 255, 0});  // covered, so it must never show through
  fill(*next, blue);
  director().replaceScene(next, 1);
  const SDL_Rect corner{device().pixelWidth() - 4, device().pixelHeight() - 4, 4, 4};
  step(16);
  // A quarter of the way through, the old scene keeps 255 * 0.75 = 191 of its red and the new one
  // gives 255 * 0.25 = 64 of its blue.
  EXPECT_EQ(wrongPixels(corner, Colour{191, 0, 64}), 0);
  step(45);
  EXPECT_EQ(wrongPixels(corner, blue), 0);
}

TEST_P(Drawing, AScreenshotHasTheDevicesPixels) {
  host.screenshot(folder.path() / "shot.png");
  EXPECT_EQ(host.assets.picturePixelSize("shot.png"), director().windowSizeInPixels());
}

TEST_P(Drawing, MissingAndDamagedAssetsAreEmptyAndLoggedOnce) {
  folder.paint("cut-off.png", 30, 30, chart);
  folder.write("cut-off.png", folder.read("cut-off.png").substr(0, 50));
  // A PNG starts with a signature of 8 bytes and a header chunk of 25.
  constexpr std::size_t header = 33;
  // The length is given because the text starts with null bytes, at which a plain literal would
  // end. The chunk announces one byte of data, but the file stops before it.
  const std::string headOfChunk("\0\0\0\1sRGB", 8);
  folder.write("mid-chunk.png", folder.read("cut-off.png").substr(0, header) + headOfChunk);
  folder.write("text.png", "This is not a picture at all.");
  folder.write("cut-off.plist", "<plist><dict><key>maxParticles</key><int");
  folder.write("list.plist", "<plist><array/></plist>");
  // The purge makes the second round load the pictures afresh, yet each of the four pictures and
  // three lists may be logged only once, which makes 7 lines.
  for (int round = 0; round < 2; ++round) {
    for (const char* path : {"absent.png", "cut-off.png", "mid-chunk.png", "text.png"}) {
      scene().addChild(Sprite::create(path)).setPosition(pointAt(20, 20));
    }
    for (const char* path : {"absent.plist", "cut-off.plist", "list.plist"}) {
      scene().addChild(ParticleSystem::create(path)).setPosition(pointAt(20, 20));
    }
    step(2);
    EXPECT_EQ(wrongPixels({0, 0, 40, 40}, black), 0);
    scene().removeAllChildren();
    step();
    textures().purge();
  }
  EXPECT_EQ(host.assets.unusable().size(), 7U);
  EXPECT_EQ(host.system.logLines.size(), 7U);
  EXPECT_THAT(host.system.logLines, testing::Contains(testing::EndsWith("cut-off.png")));
}

TEST_P(Drawing, APictureOfAnImpossibleSizeIsDamagedAndTakesNoRoom) {
  constexpr std::size_t widthInHeader = 16;
  // The width follows the signature (8 bytes) and the chunk's length and type (4 each), hence
  // offset 16. Filling its four bytes gives a width of 0 or of 0x7f7f7f7f, over two billion
  // pixels.
  folder.paint("whole.png", 30, 30, chart);
  for (const auto& [name, byte] : {std::pair("flat.png", '\0'), std::pair("vast.png", '\x7f')}) {
    folder.write(name, folder.read("whole.png").replace(widthInHeader, 4, 4, byte));
    EXPECT_EQ(Sprite::create(name)->contentSize(), Size{}) << name;
    EXPECT_THAT(host.assets.unusable(), testing::Contains(name));
  }
}

}  // namespace
}  // namespace engine
