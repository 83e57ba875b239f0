// A very small synthesiser. A Score is a plain list of notes, built from glides and written-out
// tunes and layered with +; rendering turns it into mono samples, the same ones on every run.
#pragma once

#include <string_view>
#include <vector>

namespace standin {

constexpr int sampleRate = 22050;
using Samples = std::vector<float>;

enum class Voice {
  Bell,    // glassy, rings on
  Mallet,  // a wooden bar
  Pluck,   // a soft string
  Bass,    // round and low
  Flute,   // held, nearly pure
  Reed,    // held and a little nasal: how creatures speak
  Pad,     // swells slowly
  Drop,    // a pure tone that dies at once
  Wind,    // noise around the pitch that swells and ebbs
  Scuff,   // noise around the pitch that dies at once
};

struct Note {
  Voice voice;
  double start = 0;   // seconds
  double length = 0;  // seconds
  double fromHz = 0;
  double toHz = 0;
  double level = 1;
  double wobbleDepth = 0;  // a share of the pitch
  double wobbleHz = 0;
};

struct Score {
  std::vector<Note> notes;

  [[nodiscard]] Score after(double seconds) const;
  [[nodiscard]] Score level(double factor) const;
  [[nodiscard]] Score wobble(double depth, double hz) const;
  // Plays `times` in all, each time `fade` times as loud as the time before.
  [[nodiscard]] Score repeat(int times, double every, double fade = 1) const;
};

Score operator+(Score a, const Score& b);

Score glide(Voice voice, double length, double fromHz, double toHz);

// One word a step: a note ("C4", "F#5", "Bb3"), a chord ("C4+E4"), "." for a rest or "-" to hold
// the last word. "|" marks a bar and takes no time. Each note sounds `ring` seconds past its steps.
Score tune(Voice voice, double step, double ring, std::string_view words);

// Both scale the result so that its loudest tenth of a second has the given RMS level, in dB below
// full scale. A loop's last notes ring on into its beginning, so it has no seam.
Samples renderOnce(const Score& score, double loudness);
Samples renderLoop(const Score& score, double seconds, double loudness);

}  // namespace standin
