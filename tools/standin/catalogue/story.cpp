// The loading screen, the prologue, the cut scene and the staff roll.
#include "standin/catalogue.h"
#include "standin/characters.h"
#include "standin/emblems.h"
#include "standin/motifs.h"
#include "standin/zibble.h"

namespace standin {
namespace {

// A slice through the land. The game puts the first three stages on it and the others under it.
void journeyMap(Canvas c) {
  // Painted from back to front. Each hill layer starts lower than the one before and covers its
  // lower part, so the calls must stay in order of rising height value: 136, 164, 192, 250, 300.
  // The trees come before the ground at 164, which hides their feet at 172.
  c.all().gradient(field.sky, white);
  c.glow(200, 64, 60, cream);
  c.circle(200, 64, 22).fill(yellow.lighter());
  cloud(c.at(70, 72, 0.8));
  cloud(c.at(466, 62, 0.55));
  hills(c, 136, 14, 2, field.far);
  tree(c.at(48, 172, 0.36), field.plant);
  tree(c.at(484, 172, 0.3), field.plant);
  hills(c, 164, 2, 4, field.ground);
  hills(c, 192, 2, 7, field.soil);
  hills(c, 250, 7, 3, shaft.soil);
  hills(c, 300, 6, 2, shaft.far);
  // From 212, a band 170 high ends at 382, just inside the picture's 384.
  speckle(c.at(0, 212), c.w, 170, 70, 4, cream.alpha(0.14));
  c.text(256, 314, 22, "Loading").fill(cream);
  // With seven colours the marbles run from 214 to 298, so their middle is 256, right under the
  // word. Another number of colours would push the row off centre.
  for (std::size_t i = 0; i < rainbow.size(); ++i) {
    marble(c.at(214 + 14.0 * i, 335, 0.1), rainbow.at(i));
  }
}

void hollow(Canvas c, const Palette& place) {
  // The inset of 3 leaves room for the outline, which would otherwise be cut off at the picture's
  // edge.
  const Shape wall = c.rect(3, 3, c.w - 6, c.h - 6, 28);
  // The floor strip is a plain rectangle, so it is clipped to the wall's shape to keep it out of
  // the rounded corners. The outline comes last, to lie over the strip's ends.
  wall.gradient(place.sky, place.horizon).clip([&] {
    c.rect(0, c.h - 14, c.w, 14).fill(place.ground);
  });
  wall.stroke(place.soil.darker(0.4), 4);
}

void addLoading(Catalogue& add) {
  const auto picture = [&](const std::string& name, Size size, const Painter& paint) {
    // The name is only a suffix: an empty one gives loading/loading.png, and "_s1" gives
    // loading/loading_s1.png.
    add.picture("loading/loading" + name + ".png", size, paint, Stored::SameInBoth);
  };
  picture("", {512, 384}, journeyMap);
  picture("_1", {48, 78}, [](Canvas c) {
    // Fields that are left out keep their defaults. Those that are given must follow the order in
    // which the struct declares them, or the code won't compile.
    zibble(c.at(24, 66, 0.48), {.mouth = Mouth::Grin, .leftArm = 70, .rightArm = 70});
  });
  picture("_s1", {150, 140}, [](Canvas c) {
    c.rect(22, 52, 112, 70, 4).solid(room.sky, 2);
    // The roof's lower edge is at 56 and the walls begin at 52, so the roof has to be painted
    // second to cover their top.
    c.path("M10 56 L78 6 L146 56 Z").solid(room.accent, 2);
    c.circle(78, 36, 9).solid(cream, 2);
    c.path("M30 122 L30 88 C30 68 56 68 56 88 L56 122 Z").solid(room.ground, 2);
  });
  picture("_s2", {150, 130}, [](Canvas c) {
    tree(c.at(116, 116, 0.46), field.plant);
    // A slightly larger, bluish cloud, 2 lower than the white one that follows, shows as a shaded
    // rim beneath it.
    cloud(c.at(36, 42, 0.62), water.lighter(0.4));
    cloud(c.at(36, 40, 0.6));
    for (const double x : {16, 38}) grass(c.at(x, 116, 0.7), field.plant);
  });
  picture("_s3", {140, 100}, [](Canvas c) {
    flower(c.at(80, 96, 0.7), garden.accent);
    flower(c.at(116, 98, 0.5, 6), orange);
    drop(c.at(118, 14, 0.2));
  });
  picture("_s4", {190, 130}, [](Canvas c) {
    // The control points lie above the picture, but such a curve climbs only three quarters of the
    // way to them: 112 - 0.75 * 134 = 11.5, so the top isn't cut off.
    c.path("M2 112 C10 -22 170 -22 188 112 Q188 128 170 128 L18 128 Q2 128 2 112 Z")
        .solid(cave.ground, 2);
    c.path("M24 124 C24 6 164 6 164 124 Z").gradient(cave.sky, cave.horizon);
    crystal(c.at(104, 124, 0.3), cave.accent);
    crystal(c.at(136, 124, 0.46), red.lighter());
  });
  picture("_s5", {120, 78}, [](Canvas c) {
    hollow(c, cave);
    c.glow(88, 42, 28, orange);
    marble(c.at(88, 42, 0.24), orange);
  });
  picture("_s6", {110, 72}, [](Canvas c) {
    hollow(c, shaft);
    c.curve({{86, 60}, {90, 44}, {83, 28}, {87, 12}}).stroke(shaft.plant, 4);
    for (int i = 0; i < 3; ++i) leaf(c.at(86, 52 - 14 * i, 0.17, i % 2 ? -60 : 60));
  });
}

// The game shows the rows from 50 down, twice as large, and pans along them.
void countryside(Canvas c) {
  c.all().gradient(field.sky, field.horizon);
  for (const Point p : Points{{80, 92}, {390, 84}, {600, 104}, {790, 82}}) cloud(c.at(p, 0.7));
  hills(c, 168, 18, 3, field.far);
  for (const double x : {40, 116, 440, 560, 650, 820}) {
    // The trees at 40, 650 and 820 are the large ones; those between are smaller and look farther
    // off.
    tree(c.at(x, 226, x < 100 || x > 600 ? 0.62 : 0.46), field.plant);
  }
  hills(c, 220, 5, 4, field.ground);
  for (int i = 0; i < 14; ++i) {
    // Three clumps with gaps between them: 20 to 164, 380 to 488 and 654 to 798.
    const double x = (i < 5 ? 20 : 200) + 36 * i + (i > 8 ? 130 : 0);
    // The remainder keeps the index in range, since there may be more flowers than colours.
    flower(c.at(x, 250 + i % 3 * 6, 0.26), rainbow.at(i % rainbow.size()).lighter());
  }
}

// Rain and then snow drive Zibble into the shelter of a pod, where he falls asleep.
void addPrologue(Catalogue& add) {
  const auto picture = [&](const std::string& name, Size size, const Painter& paint) {
    add.picture("cutscene/cut_" + name + ".png", size, paint, Stored::SameInBoth);
  };
  picture("bg_3", {870, 270}, countryside);
  picture("obj_prol_1", {130, 220}, [](Canvas c) {
    c.path("M24 130 Q14 70 40 40").tube(leafGreen, 3);
    leaf(c.at(22, 44, 0.95, 84).scaled(0.7, 1));
    zibble(c.at(58, 172, 0.9),
           {.eyes = Eyes::Sad, .mouth = Mouth::Frown, .leftArm = 100, .nod = -1, .sway = 55});
  });
  picture("obj_prol_2", {130, 170}, [](Canvas c) {
    zibble(c.at(58, 144, 0.9), {.eyes = Eyes::Squeezed,
                                .mouth = Mouth::Wobbly,
                                .leftArm = 5,
                                .rightArm = 5,
                                .color = violet.mix(water, 0.3),
                                .crouch = 0.6,
                                .sway = 50});
    cloud(c.at(52, 68, 0.42));
    // A cloud squashed flat at Zibble's own origin serves as the snow about his feet, so it must
    // be painted after him.
    cloud(c.at(58, 144).scaled(1.1, 0.4));
    c.path("M18 84 L12 92 L18 100 L12 108 M98 84 L104 92 L98 100 L104 108").stroke(white);
  });
  picture("obj_prol_3", {120, 180}, [](Canvas c) {
    zibble(c.at(60, 140, 0.86), {.eyes = Eyes::Shut,
                                 .mouth = Mouth::Round,
                                 .turn = 0,
                                 .crouch = 1,
                                 .sway = -35,
                                 .sign = Sign::Sleep});
  });
  // Wide open, so that he shows between the halves.
  picture("obj_prol_4", {260, 180}, [](Canvas c) { pod(c.at(130, 150, 0.42), 3.2); });
  // The game puts this one just past the window's edge.
  picture("obj_prol_5", {32, 32}, [](Canvas c) { sparkle(c.centre(0.3), gold); });
  picture("obj_prol_6", {160, 180}, [](Canvas c) {
    c.glow(80, 90, 80, violet.lighter(0.6));
    // The same size and height as the open pod of obj_prol_4, and likewise centred in its own
    // width, but with 0 for shut.
    pod(c.at(80, 150, 0.42), 0);
  });
}

// Zibble's cloud carries him over the hills to the garden.
void addCutScene(Catalogue& add) {
  add.picture("cutscene/cut_s3_bg.png", {900, 580}, [](Canvas c) {
    // Everything else is painted inside the clip, so the rounded corners stay empty.
    c.rect(0, 0, c.w, c.h, 48).gradient(garden.sky, garden.horizon).clip([&] {
      c.glow(200, 150, 190, white);
      c.circle(200, 150, 62).fill(yellow.lighter());
      cloud(c.at(680, 110, 1.7));
      cloud(c.at(330, 230, 1.1));
      hills(c, 390, 34, 2, garden.far);
      for (const double x : {90, 420, 800}) tree(c.at(x, 480, 0.7), garden.plant.lighter(0.2));
      hills(c, 470, 16, 3, garden.ground);
      for (int i = 0; i < 7; ++i) {
        // The index isn't wrapped here, so the seven flowers need at least seven colours.
        flower(c.at(60 + 70 * i, 550 + i % 2 * 18, 0.75), rainbow.at(i).lighter());
      }
    });
  });
  add.picture("cutscene/cut_s3.png", {360, 380}, [](Canvas c) {
    cloudRider(c.at(170, 200, 1.5, -5),
               {.mouth = Mouth::Grin, .leftArm = 120, .turn = -1, .nod = -0.5, .sway = 40});
  });
}

void heading(Canvas c, double y, const std::string& words) {
  // The outline goes first: the fill then covers its inner half and leaves a cream rim about 6
  // wide around the letters.
  c.text(c.w / 2, y, 46, words).stroke(cream, 12).fill(plum);
}

void caption(Canvas c, double y, const std::string& words) {
  c.text(c.w / 2, y, 30, words).fill(plum);
}

// The four pictures hang one under another and are 2520 long, which ends them just above the logo.
void addStaffRoll(Catalogue& add) {
  // The 2520 is 300 + 760 + 760 + 700, so one picture can only grow if the others shrink by as
  // much.
  add.picture("developerCredit/credit_2.png", {720, 300},
              [](Canvas c) { caption(c, 70, "A small adventure in colour"); });
  add.picture("developerCredit/credit_1.png", {720, 760}, [](Canvas c) {
    heading(c, 70, "Starring");
    zibble(c.at(360, 400, 2), {.mouth = Mouth::Grin, .rightArm = 135, .turn = 0});
    caption(c, 450, "Zibble");
    vin(c.at(360, 640, 0.56), Mood::Cheerful);
    caption(c, 740, "Vin");
  });
  add.picture("developerCredit/credit.png", {720, 760}, [](Canvas c) {
    heading(c, 80, "The colour givers");
    // Colours and names are matched by index, so both lists need the same order, and the loop's 3
    // must match their length. The columns stand at 180, 360 and 540, evenly about the middle of
    // 720.
    const Color found[] = {red, orange, green};
    const char* names[] = {"Red", "Orange", "Green"};
    for (int i = 0; i < 3; ++i) {
      giver(c.at(180 + 180 * i, 296), found[i], Mood::Cheerful, 20 + 50 * i);
      c.text(180 + 180 * i, 330, 30, names[i]).fill(plum);
    }
    heading(c, 450, "Travel by");
    cloudRider(c.at(360, 660, 1.3), {.eyes = Eyes::Happy, .mouth = Mouth::Grin, .sway = 45});
    caption(c, 735, "One obliging cloud");
  });
  add.picture("developerCredit/credit_3.png", {720, 700}, [](Canvas c) {
    heading(c, 130, "Helping hand");
    hand(c.at(345, 200, 1.7));
    caption(c, 420, "You");
    // From 120 to 600, which centres the row on 360.
    for (int i = 0; i < 7; ++i) flower(c.at(120 + 80 * i, 640, 0.8), rainbow.at(i).lighter());
  });
  add.picture("developerCredit/logo.png", {560, 480}, [](Canvas c) {
    // The ring comes first, so that Zibble stands in front of it.
    marbleRing(c.at(280, 200, 3.8));
    zibble(c.at(280, 268, 1.1), {.eyes = Eyes::Happy, .rightArm = 130, .turn = 0});
    heading(c, 440, "Thank you for playing");
  });
}

}  // namespace

void addStory(Catalogue& add) {
  // The four calls share nothing but the catalogue, and each adds pictures under file names of its
  // own.
  addLoading(add);
  addPrologue(add);
  addCutScene(add);
  addStaffRoll(add);
}

}  // namespace standin
