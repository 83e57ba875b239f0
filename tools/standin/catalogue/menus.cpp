// The logo, the title screen and the main menu.
#include "standin/catalogue.h"
#include "standin/emblems.h"
#include "standin/motifs.h"
#include "standin/zibble.h"

namespace standin {
namespace {

// The whole 1024 x 768 sky, which the game lays out as four tiles.
void sky(Canvas c) {
  // The rectangle overshoots the 1024 x 768 sky by 2 on each side, running from -2 to 1026 across
  // and from -2 to 770 down, so its own border falls outside the tiles.
  c.rect(-2, -2, 1028, 772).gradient(rgb(0x7cc8f5), rgb(0xf2fcff));
  // Each radius is 20 less than the one before and each stroke is 20 wide, so the bands touch
  // without gaps. The first, at radius 470, covers 460 to 480; the second, at 450, covers 440 to
  // 460. Changing one of the two 20s means changing the other.
  for (std::size_t band = 0; band < rainbow.size(); ++band) {
    c.circle(512, 640, 470 - 20.0 * band).stroke(rainbow.at(band).lighter(0.5).alpha(0.85), 20);
  }
  cloud(c.at(130, 190, 2.0));
  cloud(c.at(890, 240, 1.6));
  cloud(c.at(720, 96, 1.0), white.alpha(0.7));
  cloud(c.at(300, 70, 0.8), white.alpha(0.7));
}

void farHills(Canvas c) {
  hills(c, 110, 34, 2, field.far.mix(field.sky, 0.4));
  // The lower of the two heights marks the nearer trees: those at y 200 are drawn at 0.85, those
  // at y 190 at 0.62.
  for (const Point p : Points{{70, 200}, {180, 190}, {830, 200}, {950, 190}}) {
    tree(c.at(p, p.y > 195 ? 0.85 : 0.62), field.plant.lighter(0.3));
  }
  // These hills come after the trees, so they lie over them where the two meet.
  hills(c, 172, 14, 3, field.far.darker(0.05));
}

// Flowers and grass are drawn over the ground, with one tuft set 34 right of and 14 below each
// flower.
void meadow(Canvas c) {
  hills(c, 36, 12, 2, field.ground.lighter(0.25));
  Dice dice(3);
  for (int i = 0; i < 8; ++i) {
    // The jump from 50 to 420 leaves the middle of the meadow open: the first four flowers stand
    // at x 50, 126, 202 and 278, the other four at 724, 800, 876 and 952.
    const double x = (i < 4 ? 50 : 420) + 76 * i, y = dice(90, 140);
    // The remainder keeps the colour index in range should there be more flowers than rainbow
    // colours.
    flower(c.at(x, y, dice(0.42, 0.58), dice(-8, 8)), rainbow.at(i % rainbow.size()).lighter());
    grass(c.at(x + 34, y + 14, 0.6), field.ground.darker(0.08));
  }
}

// The big Zibble's picture is 560 x 700. He stands so that the menu's centre button is on his
// belly, and the game lays his marble and his opened eyes over him from these top-left corners.
constexpr Point marbleCorner{200, 2}, eyesCorner{169, 196};
// The marble's centre, measured in the 560 x 700 picture. The stalk's length, the golden rays and
// the separate marble picture all follow from it, so they move together when it changes.
constexpr Point bigMarble{280, 84};

// Both the body picture and the eye overlay come from this one pose and differ only in the eyes.
// That is what lets the opened eyes fit exactly over the shut ones.
void bigZibble(Canvas c, Eyes eyes) {
  constexpr double scale = 3, ground = 615;
  c.oval(280, ground, 130, 16).fill(field.plant.alpha(0.4));
  // The stalk is worked out so that it reaches bigMarble: (615 - 84) / 3 is 177, and taking off
  // 146 leaves 31.
  zibble(c.at(280, ground, scale * lifeSize), {.eyes = eyes,
                                               .leftArm = 120,
                                               .rightArm = 120,
                                               .turn = 0,
                                               .sway = 0,
                                               .stalk = (ground - bigMarble.y) / scale - 146});
}

void addTitleScreen(Catalogue& add) {
  // The game turns the logo a quarter turn to the left.
  add.picture("Default.png", {480, 720}, [](Canvas c) {
    // The picture is upright, 480 x 720, but the logo is seen on its side, so everything is drawn
    // through a canvas turned by 90 to cancel the game's own turn.
    const Canvas upright = c.centre(1, 90);
    upright.glow(0, 0, 235, plum);
    marbleRing(upright.at(0, 0, 4));
    zibble(upright.at(0, 72, 1.15), {.eyes = Eyes::Happy, .rightArm = 130, .turn = 0});
  });

  struct Tile {
    const char* path;
    Point corner;
  };
  for (const Tile& tile : {Tile{"menu/intro_bg_5.png", {0, 0}},
                           {"menu/intro_bg_6.png", {512, 0}},
                           {"menu/intro_bg.png", {0, 384}},
                           {"menu/intro_bg_4.png", {512, 384}}}) {
    // The whole sky is drawn for each tile, shifted back by the tile's corner. For the corner
    // {512, 384} the sky's point (512, 384) lands on the tile's top-left. The callback copies the
    // tile, because the loop's list does not outlive the loop.
    add.picture(tile.path, {512, 384},
                [=](Canvas c) { sky(c.at(-tile.corner.x, -tile.corner.y)); });
  }
  add.picture("menu/intro_bg_1.png", {1024, 320}, farHills);
  add.picture("menu/intro_bg_2.png", {1024, 230}, meadow);
  add.picture("menu/intro_title.png", {620, 360}, [](Canvas c) {
    zibble(c.at(96, 196, 1.4, -4), {.mouth = Mouth::Grin, .rightArm = 135, .turn = 0.4});
    wordmark(c.at(310, 336));
    sparkle(c.at(560, 180, 0.44), gold);
    sparkle(c.at(520, 136, 0.26), white);
  });

  add.picture("menu/menu_zibble.png", {560, 700}, [](Canvas c) {
    // Five short rays fan out above the marble, 28 degrees apart, each running from 48 to 60 from
    // its centre. They are drawn first, so Zibble lies over them.
    for (const double angle : {-56, -28, 0, 28, 56}) {
      c.at(bigMarble, 1, angle).line({{0, -48}, {0, -60}}).stroke(gold, 7);
    }
    bigZibble(c, Eyes::Shut);
  });
  add.picture("menu/menu_zibble_eye.png", {222, 350}, [](Canvas c) {
    // Only a window around the eyes is painted. With eyesCorner added it spans 197 to 363 across
    // and 252 to 344 down in the big picture, centred on his middle line at 280.
    c.rect(28, 56, 166, 92).clip([&] {
      bigZibble(c.at(-eyesCorner.x, -eyesCorner.y), Eyes::Open);
    });
  });
  add.picture("menu/menu_zibble_marble.png", {160, 200}, [](Canvas c) {
    // Subtracting the overlay's corner gives (80, 82), halfway across the 160 wide picture. The
    // glow's radius of 78 therefore just fits, with 2 to spare at the left and right.
    const Canvas lit = c.at(bigMarble.x - marbleCorner.x, bigMarble.y - marbleCorner.y);
    lit.glow(0, 0, 78, white.alpha(0.8));
    marble(lit.at(0, 0, 0.8), violet.lighter(0.2));
  });
}

void gear(Canvas c) {
  // A tooth reaches from 14 to 27 out from the centre, while the ring below covers 8 to 20. The
  // overlap joins them into one white shape.
  for (int tooth = 0; tooth < 8; ++tooth)
    c.turned(45 * tooth).rect(-5.5, -27, 11, 13, 3).fill(white);
  c.circle(0, 0, 14).stroke(white, 12);
}

void globe(Canvas c) {
  c.circle(0, 0, 23).stroke(white, 4);
  c.oval(0, 0, 10, 23).stroke(white, 3.5);
  // The two parallels stop at 21 either way, because at a height of 8 a circle of radius 23 is
  // about 21.6 wide on each side.
  c.path("M-21 -8 L21 -8 M-21 8 L21 8").stroke(white, 3.5);
}

void addMainMenu(Catalogue& add) {
  // The canvas that button returns is its face, and the icon is drawn on that, so the button has
  // to be evaluated first.
  add.picture("menu/menu_bt_play.png", {148, 148}, [](Canvas c) { playIcon(button(c, green)); });
  add.picture("menu/menu_bt_option.png", {148, 148}, [](Canvas c) { gear(button(c, orange)); });
  // Low in the middle, where it covers the sub-menu, and dark under the pale version number.
  add.picture("menu/intro_bg_3.png", {1024, 100}, [](Canvas c) {
    const Color shade = garden.plant.darker(0.35);
    for (const double side : {-1, 1}) {
      bush(c.foot().at(side * 480, 8, 1.7), shade);
      bush(c.foot().at(side * 385, 8, 1.3), shade);
    }
    // Fifteen tufts, from x 200 to 816.
    for (int x = 200; x < 840; x += 44) grass(c.at(x, 94, 0.45), shade);
    hills(c, 88, 3, 9, shade);
  });

  add.picture("menu/intro_icon1.png", {72, 72}, [](Canvas c) {
    const Canvas face = button(c, pink.darker(0.1));
    face.rect(-23, -19, 46, 33, 12).fill(white);
    // The tail of the speech bubble starts at y 10, inside the bubble, whose lower edge is at 14,
    // so no seam shows.
    face.poly({{-12, 10}, {-15, 25}, {4, 10}}).fill(white);
    heart(face.at(0, -3, 0.26), red);
  });
  add.picture("menu/intro_icon5.png", {72, 72}, [](Canvas c) { homeIcon(button(c, teal)); });
  add.picture("menu/intro_icon4.png", {72, 72}, [](Canvas c) { globe(button(c, blue)); });
  add.picture("menu/intro_icon4_1.png", {36, 36}, [](Canvas c) { sparkle(c.centre(0.34), gold); });
}

// The widths are those at which the game's fixed left edges come out symmetrical on the board.
void addSubMenu(Catalogue& add) {
  add.picture("menu/menu_zibble_hand.png", {628, 156}, [](Canvas c) {
    // Both boards are 200 high in a picture of 156 and run off its bottom edge, so only their top
    // corners appear rounded.
    c.rect(40, 4, 548, 200, 40).solid(wood, 4);
    c.rect(52, 16, 524, 200, 30).fill(wood.lighter(0.35));
  });
  add.picture("menu/menu_sub1_play.png", {232, 124}, [](Canvas c) {
    c.rect(14, 12, 208, 104, 30).solid(plum, 4);
    c.rect(21, 19, 194, 90, 24).stroke(cream);
    playIcon(c.at(184, 64, 0.8));
  });
  // A flag for "stage", then the ten digits.
  add.sheet("menu/menu_sub1_num.png", {46, 82}, {11, 11}, [](Canvas c, Frame f) {
    // Digits sit one frame later than their value: frame 1 shows 0 and frame 10 shows 9.
    if (f.index > 0) {
      c.text(23, 38, 72, std::to_string(f.index - 1)).fill(white).stroke(white, 2);
      return;
    }
    c.path("M13 15 L40 27 L13 39 Z").fill(gold).stroke(gold, 4);
    c.path("M12 14 L12 62").stroke(cream, 5);
  });
  // Mirroring is applied to the finished button's face, so only the icon is flipped.
  add.picture("menu/menu_sub1_arrow1.png", {108, 108},
              [](Canvas c) { playIcon(button(c, orange).mirrored()); });
  add.picture("menu/menu_sub1_arrow2.png", {108, 108},
              [](Canvas c) { playIcon(button(c, orange)); });

  constexpr Size option{152, 120};
  add.picture("menu/menu_sub2_credit.png", option, [](Canvas c) {
    const Canvas face = button(c, violet);
    face.rect(-19, -24, 38, 48, 6).fill(white);
    face.star(0, -10, 10, 4.5).fill(orange);
    face.path("M-10 6 L10 6 M-7 15 L7 15").stroke(violet, 4);
  });
  add.picture("menu/menu_sub2_sound.png", option, [](Canvas c) { speakerIcon(button(c, teal)); });
  // Just the strike is drawn, with no button or speaker beneath it.
  add.picture("menu/menu_sub2_soundoff.png", option, [](Canvas c) { strikeOut(c.centre(1.2)); });
}

}  // namespace

// The one function here that other files can call; all the helpers above have internal linkage.
void addMenus(Catalogue& add) {
  addTitleScreen(add);
  addMainMenu(add);
  addSubMenu(add);
}

}  // namespace standin
