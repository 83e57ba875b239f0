// Every sound effect and music track. Good news rises and bad news falls; things that chime keep to
// the notes of C major, so that they agree with one another and with the music.
#include "standin/catalogue.h"
#include "standin/sound/ogg.h"

namespace standin {
namespace {

using enum Voice;

// Loudness, in dB below full scale.
constexpr double quiet = -24;
// Effects that name no loudness get this one.
constexpr double normal = -19;
// Nearer to zero is louder, so this is 3 dB above normal and 8 above quiet.
constexpr double loud = -16;
// If that 0.4 scales the amplitude, it takes off about 8 dB, which puts the music near -25, under
// even the quiet effects.
constexpr double musicLoudness = -17;  // the game plays music at 0.4

// One sound to be played once. The name becomes the file's name, so it must match what the game
// asks for.
struct Effect {
  std::string name;
  Score score;
  // The lists below may leave this out; only entries with a third value differ from normal.
  double loudness = normal;
};

// One piece of music to be played round and round, rendered at musicLoudness whatever its score.
struct Track {
  std::string name;
  // The length of the loop, which each track works out as its number of bars times the length of a
  // bar. It has to be changed together with the notes, since nothing here checks that they agree.
  double seconds;
  Score score;
};

// A falling tone with a fainter scrape over it, both scaled from one pitch. For 150 the tone drops
// from 150 to 60 Hz while the scrape goes from 450 to 150, and the scrape ends first, at 0.12 s.
Score thud(double hz) {
  return glide(Drop, 0.25, hz, hz / 2.5) + glide(Scuff, 0.12, 3 * hz, hz).level(0.4);
}

Score bubble(double hz) { return glide(Drop, 0.11, hz, 2.4 * hz); }

// Rises or falls according to the order of the two pitches, so the same spring serves Zibble's
// bounce, 190 to 380, and a heavy landing, 200 to 110.
Score boing(double length, double fromHz, double toHz) {
  return glide(Pluck, length, fromHz, toHz).wobble(0.14, 17);
}

// Fixes the voice and a quick step of 0.07 s, so callers give only notes. In the note strings each
// word takes one step: a dot or a dash fills a step without starting a note, and a plus joins
// notes that sound together.
Score chimes(std::string_view notes) { return tune(Bell, 0.07, 0.45, notes); }

std::vector<Effect> interfaceEffects() {
  return {
      {"c_menu_button", tune(Mallet, 0.05, 0.12, "G5 C6")},
      {"c_ui_obj_touch", bubble(480), quiet},
      {"c_ui_obj_empty_touch", tune(Mallet, 0.1, 0.06, "D4 D4"), quiet},
      {"c_object_appear", chimes("E5 A5 E6")},
      {"c_object_disappear", glide(Drop, 0.16, 1000, 330) + bubble(260).after(0.15)},
      {"c_hintmap_get", chimes("D5 G5 . B5 D6")},
      {"c_solve",
       tune(Bell, 0.11, 0.6, "G4 C5 E5 D5 G5 . E5+G5+C6 - -") +
           tune(Bass, 0.11, 0.2, "C3 - - G3 - - C4 - -").level(0.6),
       loud},
      {"c_miss", tune(Reed, 0.16, 0, "E4") + glide(Reed, 0.34, 277, 233).after(0.19)},
      // A clock that lasts as long as the longest timing game; the game stops it.
      {"c_timing", tune(Mallet, 0.25, -0.17, "A5 E5").repeat(10, 0.5, 1.04), quiet},
      {"c_minigame_timing_touch", tune(Bell, 0.03, 0.2, "C6 G6")},
      {"c_increase", tune(Mallet, 0.1, 0.2, "C5 D5 E5 G5 A5")},
      {"c_decrease", tune(Mallet, 0.14, 0.2, "A4 G4 E4 D4 A3")},
  };
}

std::vector<Effect> skillEffects() {
  return {
      // A flame catching and crackling.
      {"c_skill_red", glide(Wind, 0.7, 250, 1100) + glide(Scuff, 0.03, 2400, 2000).repeat(6, 0.09) +
                          tune(Pluck, 0.08, 0.3, "A3 E4 A4").level(0.6)},
      // Warm light.
      {"c_skill_orange", tune(Flute, 0.09, 0.45, "F4 A4 C5 F5").wobble(0.008, 7)},
      // Something sprouting.
      {"c_skill_green", tune(Pluck, 0.06, 0.3, "G4 A4 C5 D5 E5 G5 A5 C6")},
      // A splash.
      {"c_skill_blue", glide(Scuff, 0.5, 2000, 700).level(0.6) + bubble(400).repeat(3, 0.17, 0.7) +
                           bubble(620).after(0.08).repeat(3, 0.15, 0.7)},
      // A colour flowing into Zibble.
      {"c_skill_zibble",
       tune(Pad, 1.2, 0.7, "C4+G4+E5").level(0.4) +
           tune(Bell, 0.11, 0.7, "C5 G5 D5 A5 E5 B5 G5 D6 . C6+E6"),
       loud},
  };
}

// Slides that follow each other share a pitch where they meet: c_wow climbs from 392 to 523 and
// then from 523 to 784. In c_earthquake three gusts of 1.6 s start 0.8 s apart, so they overlap
// and last 3.2 s in all, while the five thuds fall from 0.2 to 2.08 s. Shortening either number
// there must not bring the total under the bracing time.
std::vector<Effect> heroEffects() {
  return {
      {"c_wow", glide(Reed, 0.13, 392, 523) + glide(Reed, 0.3, 523, 784).after(0.15)},
      {"c_surprise", glide(Flute, 0.18, 480, 1250)},
      {"c_wakeup", glide(Flute, 0.35, 260, 520).wobble(0.03, 11) + bubble(520).after(0.36)},
      {"c_wait_dance", tune(Reed, 0.15, -0.03, "E5 . C5 D5 E5 G5 . D5 C5 -"), quiet},
      {"c_zibble_bodyspring", boing(0.5, 190, 380)},
      {"c_fall_zibble_touch", glide(Reed, 0.07, 600, 820) + glide(Reed, 0.08, 820, 560).after(0.06),
       quiet},
      {"c_fall", glide(Flute, 0.4, 700, 240) + thud(170).after(0.38).level(1.5)},
      {"c_earthquake_zibble_fall",
       thud(220).repeat(3, 0.16, 0.55) + chimes(". . . . A5 F5 A5 F5").level(0.15)},
      // Outlasts the 2.4 s for which Zibble braces.
      {"c_earthquake",
       (glide(Wind, 1.6, 90, 70) + glide(Wind, 1.6, 210, 150).level(0.5))
               .wobble(0.3, 9)
               .repeat(3, 0.8) +
           thud(130).after(0.2).repeat(5, 0.47, 0.9).level(0.8),
       loud},
  };
}

// Brackets decide what a call applies to: in 6_dig the scrape and the thud repeat as a pair,
// whereas in 6_vin_fall only the spring is softened. Delays are fitted to the part before, so they
// need changing with it: the six notes of 7_bridge take 0.54 s and its closing chime enters at
// 0.56; the six chimes of 17_light take 0.42 s and come round each 0.45.
std::vector<Effect> stageEffects() {
  return {
      {"1_push", glide(Wind, 0.45, 260, 420).wobble(0.25, 24) + thud(150).after(0.4)},
      {"1_slide", glide(Flute, 0.85, 1050, 330).wobble(0.015, 8), quiet},
      // A shell cracking open.
      {"1_wakeup", glide(Scuff, 0.05, 1900, 1300).repeat(2, 0.07) + bubble(300).after(0.13)},
      {"2_cloud", glide(Scuff, 0.4, 700, 300) + glide(Wind, 1.1, 350, 1500).after(0.4).level(0.6)},
      {"2_cloud_jump", glide(Scuff, 0.25, 600, 350).level(0.5) + glide(Drop, 0.35, 220, 520)},
      // A long, glittering flight.
      {"17_light",
       glide(Wind, 2.2, 600, 1900).level(0.3) + chimes("G5 D6 A5 E6 C6 G6").repeat(4, 0.45, 0.65)},
      {"3_flower_open", bubble(330) + tune(Pluck, 0.09, 0.45, ". F5 A5 C6 E6").level(0.7)},
      {"3_water_drop", bubble(760).repeat(2, 0.17, 0.3)},
      {"4_bubble",
       bubble(280).repeat(4, 0.21, 0.85) + bubble(410).after(0.09).repeat(4, 0.18, 0.8)},
      {"4_ice", glide(Scuff, 0.25, 3000, 1800) + tune(Bell, 0.04, 0.25, "B6 F6 A6 . E6 G6 . D6")},
      {"5_hole_appear", glide(Flute, 1.2, 160, 520).wobble(0.09, 8) +
                            glide(Wind, 1.2, 300, 1200).level(0.5) + chimes("C6 G6").after(1)},
      {"5_jump", glide(Pluck, 0.32, 240, 960)},
      {"6_dig", (glide(Scuff, 0.15, 1100, 450) + thud(160).level(0.4)).repeat(3, 0.17, 0.85)},
      {"6_hall_fall", glide(Flute, 0.5, 880, 180).repeat(3, 0.16, 0.35)},
      {"6_tunnel", glide(Wind, 0.9, 200, 480).wobble(0.4, 11) + bubble(200).after(0.8)},
      // Vin chuckles, and Vin lands.
      {"6_vin_appear", glide(Reed, 0.12, 250, 190).repeat(4, 0.15, 0.85)},
      {"6_vin_fall", thud(140) + boing(0.5, 200, 110).after(0.05).level(0.6), loud},
      {"7_bridge", tune(Mallet, 0.09, 0.15, "C4 E4 G4 A4 C5 E5") + chimes("G5+C6 -").after(0.56)},
      {"7_bridge_slide", glide(Wind, 0.3, 500, 900).level(0.6) +
                             tune(Mallet, 0.1, 0.05, "G3").after(0.22).repeat(3, 0.11, 0.45)},
  };
}

// The tracks are written in bars of quavers, and accompaniments in longer steps that fit them.

// Bright and welcoming.
Track titleMusic() {
  // The whole track hangs on this one length, in seconds; changing it alters the tempo and keeps
  // all the parts together.
  constexpr double quaver = 0.3;
  // Eight quavers make a bar of 2.4 s.
  constexpr double bar = 8 * quaver;
  const Score melody = tune(Bell, quaver, 0.7,
                            "E5 . G5 A5 G5 . D5 E5 | C5 . . E5 A4 . . . | A4 C5 . F5 E5 . C5 . |"
                            " D5 - . B4 G4 . . . | E5 . G5 A5 C6 . B5 G5 | A5 . . E5 C5 . . . |"
                            " F5 E5 . C5 D5 . B4 D5 | C5 - - . . . . .");
  // Two steps to a bar, so the 16 words here span the same eight bars as the melody's 64. A dash
  // counts as a step and cannot be dropped.
  const Score chords = tune(Pad, bar / 2, 0.8,
                            "E4+G4 - | E4+A4 - | F4+A4 - | D4+G4 - | E4+G4 - | E4+A4 - |"
                            " F4+A4 D4+G4 | E4+G4 -");
  const Score bass =
      tune(Bass, bar / 2, 0, "C3 G3 | A2 E3 | F3 C3 | G3 D3 | C3 G3 | A2 E3 | F3 G3 | C3 G2");
  // Eight bars of 2.4 s give a loop of 19.2 s. Chords and bass are turned down so that the bells
  // lead.
  return {"bgm_title", 8 * bar, melody + chords.level(0.2) + bass.level(0.45)};
}

// A slow music box, as long as the story that it accompanies.
Track prologueMusic() {
  // The tempo also sets the track's length: six quavers make 3.12 s, and ten bars make 31.2 s.
  // Another value would no longer fit the story.
  constexpr double quaver = 0.52;
  constexpr double bar = 6 * quaver;
  const Score melody = tune(Bell, quaver, 1.3,
                            "G5 . . D5 E5 . | C5 . . A4 C5 . | E5 . . B4 C5 . | B4 . G4 E4 . . |"
                            " A4 . C5 F5 . E5 | D5 . . G5 . . | A5 . F5 C5 . A5 | B5 . G5 D5 . B5 |"
                            " C6 . G5 E5 . D5 | C5 - - . . .");
  // One chord to a bar, hence ten words for ten bars.
  const Score chords =
      tune(Pad, bar, 1.2, "C3+E4 F3+A3 A2+C4 E3+G3 F3+C4 G3+B3 F3+C4 G3+D4 C3+E4 C3+G3");
  return {"bgm_prologue", 10 * bar, melody + chords.level(0.28)};
}

// A flight across the sky.
Track cutSceneMusic() {
  // A bar lasts 1.36 s and the four together 5.44 s.
  constexpr double quaver = 0.17;
  constexpr double bar = 8 * quaver;
  const Score harp = tune(Pluck, quaver, 0.5,
                          "F3 C4 F4 A4 C5 A4 F4 C4 | G3 D4 G4 B4 D5 B4 G4 D4 |"
                          " C4 E4 G4 C5 E5 C5 G4 E4 | C4 E4 G4 C5 E5 C5 G4 E4");
  // Half-bar steps: eight words cover the harp's four bars, and the last is a rest before the loop
  // comes round.
  const Score melody = tune(Flute, bar / 2, 0.1, "A5 F5 | D5 B5 | G5 - | - .").wobble(0.004, 5);
  return {"bgm_3_cutscene", 4 * bar, harp + melody.level(0.45)};
}

// A toy waltz.
Track indoorMusic() {
  // Six quavers to the bar, 1.98 s, and sixteen bars, 31.68 s.
  constexpr double quaver = 0.33;
  constexpr double bar = 6 * quaver;
  const Score melody = tune(Mallet, quaver, 0.6,
                            "G4 . E5 . D5 C5 | E5 . . . A4 . | F4 . D5 . C5 A4 | B4 . . . . . |"
                            " G4 . E5 . D5 C5 | A5 . . G5 E5 . | F5 . A4 . D5 E5 | D5 . . . . . |"
                            " E5 G5 . E5 C5 . | C5 E5 . C5 A4 . | A4 . F5 . E5 D5 | G5 . . . D5 . |"
                            " E5 . G4 . C5 D5 | E5 . C5 . A4 . | D5 . F5 . A4 C5 | B4 . D5 . . .");
  // A step is a third of a bar, two quavers. The first of each three is silent, which leaves the
  // downbeat to the bass and gives the waltz its lilt.
  const Score chords =
      tune(Pluck, bar / 3, 0.1, ". E4+G4 E4+G4 | . C4+E4 C4+E4 | . D4+F4 D4+F4 | . B3+D4 B3+D4");
  const Score bass = tune(Bass, bar, 0.1, "C3 A2 D3 G2");
  // Chords and bass cover four bars and are played four times, four bars apart, to fill the
  // melody's sixteen.
  return {"bgm_indoor", 16 * bar,
          melody + (chords.level(0.16) + bass.level(0.4)).repeat(4, 4 * bar)};
}

// A stroll with a flute.
Track fieldMusic() {
  // A bar lasts 2.32 s and the twelve together 27.84 s.
  constexpr double quaver = 0.29;
  constexpr double bar = 8 * quaver;
  const Score melody =
      tune(Flute, quaver, 0.08,
           "D5 - - B4 D5 - G5 - | E5 - - - . . C5 E5 | G5 - E5 - B4 - D5 E5 | A4 - - - - . . . |"
           " B4 - D5 - A5 - G5 - | E5 - - G5 E5 - C5 - | B4 - - G4 B4 - E5 - | D5 - - - - . . . |"
           " . . G5 A5 B5 - G5 - | . . E5 G5 A5 - E5 - | G5 - - E5 D5 - B4 - | A4 - - - . . . .");
  // These 32 notes make four bars, so the guitar is played three times under the melody. A melody
  // of another length needs another count.
  const Score guitar = tune(Pluck, quaver, 0.5,
                            "G3 D4 B3 D4 G4 D4 B3 D4 | C3 G3 E4 G3 C4 G3 E4 G3 |"
                            " E3 B3 G4 B3 E4 B3 G4 B3 | D3 A3 E4 A3 D4 A3 E4 A3");
  return {"bgm_field", 12 * bar,
          melody.wobble(0.004, 5).level(0.7) + guitar.level(0.55).repeat(3, 4 * bar)};
}

// Echoes and drips.
Track caveMusic() {
  // A slow pulse, with bars of 3.6 s, that leaves room for the echoes between the notes.
  constexpr double quaver = 0.45;
  constexpr double bar = 8 * quaver;
  const Score melody = tune(Bell, quaver, 1.2,
                            "E5 . . . B4 . C5 . | . . A4 . . . . . | A5 . . . E5 . F5 . |"
                            " . . C5 . . . . . | D5 . . F5 . . A5 . | . . E5 . . . . . |"
                            " G5 . . E5 . . B4 . | . . D5 . . . . .");
  const Score chords = tune(Pad, 2 * bar, 2.5, "A2+E3+C4 F3+A3+C4 D3+A3+F4 E3+G3+B3");
  // The drips fall at about 5.0, 14.8 and 24.5 s, off the bar lines and all before the loop ends
  // at 28.8 s.
  const Score drips = bubble(900).after(1.4 * bar).repeat(3, 2.7 * bar).level(0.2);
  // The echo is the melody and drips laid over themselves twice more, 0.675 s apart. One and a
  // half quavers puts the first echo between the written steps. The chords stay outside the
  // brackets and are not echoed.
  return {"bgm_cave", 8 * bar, (melody + drips).repeat(3, 1.5 * quaver, 0.35) + chords.level(0.2)};
}

// Mischief on tiptoe.
Track interestMusic() {
  // A bar lasts exactly 2 s, so the twelve make 24 s.
  constexpr double quaver = 0.25;
  constexpr double bar = 8 * quaver;
  const Score melody = tune(
      Mallet, quaver, 0.15,
      "A4 . . C5 . D5 E5 . | D#5 E5 . C5 . A4 . . | F5 . . D5 . A4 D5 . | B4 . G#4 . E4 . . . |"
      " E5 . A5 . G5 E5 . C5 | D5 E5 . A4 . . . . | D5 F5 . A5 . F5 D5 . | E5 . . B4 E5 . . . |"
      " . . C5 B4 A4 . . . | . . E5 D5 C5 . . . | . . F5 E5 D5 . A4 . | G#4 . B4 . E5 . . .");
  // Four steps to a bar and sixteen in all, which makes four bars, played three times.
  const Score bass =
      tune(Bass, 2 * quaver, -0.2, "A2 E3 A3 E3 | A2 E3 C3 E3 | D3 A3 F3 D3 | E3 B2 E3 G#3");
  // A brush on each off-beat: the first comes one quaver in, at 0.25 s, and the 48th at 23.75, the
  // last quaver of the twelve bars. The count of 48 is four to a bar and must follow the number of
  // bars.
  const Score brush = glide(Scuff, 0.07, 2600, 2200).after(quaver).repeat(48, 2 * quaver);
  return {"bgm_interest", 12 * bar,
          melody + bass.level(0.6).repeat(3, 4 * bar) + brush.level(0.06)};
}

}  // namespace

// Effects are rendered once through, while tracks are rendered as loops of a given length. A new
// effect needs only an entry in one of the lists, but a new track must also be added to the list
// of calls below.
void addSounds(Catalogue& add) {
  // The list holds the four functions themselves, and each is called in turn by the inner loop.
  for (const auto effects : {interfaceEffects, skillEffects, heroEffects, stageEffects}) {
    for (const Effect& effect : effects()) {
      // The callback keeps its own copy of the effect, because the vector it came from is gone
      // once the inner loop ends.
      add.file("Sound/Effect/" + effect.name + ".ogg", [effect](const auto& file) {
        writeOgg(file, renderOnce(effect.score, effect.loudness));
      });
    }
  }
  for (const Track& track : {titleMusic(), prologueMusic(), cutSceneMusic(), indoorMusic(),
                             fieldMusic(), caveMusic(), interestMusic()}) {
    // Copied for the same reason: the tracks live in a temporary list that lasts only as long as
    // the loop.
    add.file("Sound/BGM/" + track.name + ".ogg", [track](const auto& file) {
      writeOgg(file, renderLoop(track.score, track.seconds, musicLoudness));
    });
  }
}

}  // namespace standin
