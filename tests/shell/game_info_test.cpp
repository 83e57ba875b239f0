/*
 * Checks how design lengths and positions are converted for the type of device.
 */
#include "support/game_test.h"

namespace zibble {
namespace {

using DeviceModel = support::GameTest;

TEST_F(DeviceModel, DesignLengthsHalveOnAPhoneAndPhoneLengthsDoubleOnATablet) {
  // Only a phone halves a point, 125 to 62.5, and only a tablet doubles a size, 14 to 28.
  const struct {
    DeviceType type;
    double point;
    double size;
  } cases[] = {
      {DeviceType::Unknown, 125, 14}, {DeviceType::Tablet, 125, 28}, {DeviceType::Phone, 62.5, 14}};
  for (const auto& expected : cases) {
    GameInfo::shared().setdeviceType(expected.type);
    EXPECT_EQ(ZQConvertPoint(125), expected.point);
    EXPECT_EQ(ZQConvertSize(14), expected.size);
  }
}

TEST_F(DeviceModel, APointInTheWindowIsCroppedOnAPhoneButOneInAPictureIsNot) {
  const Layer window;
  const ColourLayer picture({}, {200, 100.9});
  const ColourLayer sprite({}, {20, 10});
  const Vec2 point{32, 64};

  launch({.device = desktop::phone});
  EXPECT_EQ(convertPosition(window, point, sprite, Alignment::Centre), (Vec2{0, 320}));
  // The corner is aligned instead of the centre, so the centre moves by half of 20 by 10: {0 + 10,
  // 320 - 5}.
  EXPECT_EQ(convertPosition(window, point, sprite, Alignment::TopLeft), (Vec2{10, 315}));
  EXPECT_EQ(convertPosition(window, point, sprite, Alignment::Top), (Vec2{0, 315}));
  EXPECT_EQ(convertPosition(window, point, sprite, Alignment::Left), (Vec2{10, 320}));
  // y counts down from the top. The point halves to {16, 32} and the height of 100.9 loses its
  // fraction, so y is 100 - 32 = 68.
  EXPECT_EQ(convertPosition(picture, point, sprite, Alignment::Centre), (Vec2{16, 68}));

  launch();
  EXPECT_EQ(convertPosition(window, point, sprite, Alignment::Centre), (Vec2{32, 704}));
}

}  // namespace
}  // namespace zibble
