/*
 * Builds lists of notes and turns them into samples. glide and tune make scores, and the Score
 * methods return changed copies, so one score can serve in several layers. renderLoop has play add
 * the notes to one shared buffer, then setLoudness scales the sum, so note levels only count
 * relative to each other. renderOnce goes the same way with a buffer long enough that nothing
 * wraps.
 */
#include "standin/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace standin {
namespace {

constexpr double turn = 2 * std::numbers::pi;

struct Overtone {
  double ratio = 1;
  double level = 0;
};

struct Timbre {
  double attack;   // seconds
  double release;  // a share of the note's length
  double decay;    // how often the level falls by a factor of e over the note
  std::array<Overtone, 2> overtones{};
  bool noisy = false;
};

Timbre timbreOf(Voice voice) {
  switch (voice) {
    case Voice::Bell: return {0.004, 0.3, 4, {{{2, 0.25}, {4.1, 0.12}}}};
    case Voice::Mallet: return {0.003, 0.3, 5, {{{3, 0.08}, {4, 0.25}}}};
    case Voice::Pluck: return {0.005, 0.3, 3.5, {{{2, 0.45}, {3, 0.22}}}};
    case Voice::Bass: return {0.012, 0.3, 2, {{{2, 0.4}, {3, 0.1}}}};
    case Voice::Flute: return {0.035, 0.35, 0.5, {{{2, 0.12}, {3, 0.05}}}};
    case Voice::Reed: return {0.015, 0.3, 0.6, {{{2, 0.4}, {3, 0.3}}}};
    case Voice::Pad: return {0.6, 0.45, 0, {{{2.003, 0.2}, {3, 0.04}}}};
    case Voice::Drop: return {0.003, 0.3, 4};
    case Voice::Wind: return {.attack = 0.18, .release = 0.6, .decay = 0, .noisy = true};
    case Voice::Scuff: return {.attack = 0.004, .release = 0.3, .decay = 4, .noisy = true};
  }
  throw std::logic_error("a voice without a timbre");
}

// White noise through a band-pass filter, about as loud as a sine wave at any centre.
class BandNoise {
 public:
  explicit BandNoise(size_t seed) : random_(seed + 1) {}

  // A state-variable filter that moves one step a call. low_ and band_ carry over, so the centre
  // may shift while the noise sounds. hz must be above 0.
  double next(double hz) {
    constexpr double damping = 0.6;
    const double white = 2.0 * random_() / std::minstd_rand::max() - 1;
    const double tuning = 2 * std::sin(turn / 2 * hz / sampleRate);
    low_ += tuning * band_;
    band_ += tuning * (white - low_ - damping * band_);
    // A higher centre lets a wider band through, and the noise's amplitude grows with the root of
    // that width.
    return band_ / std::sqrt(tuning);
  }

 private:
  std::minstd_rand random_;
  double low_ = 0;
  double band_ = 0;
};

size_t sampleAt(double seconds) { return std::lround(seconds * sampleRate); }

// Only the top is clamped. play keeps x above or at 0, since its last sample starts before the
// note ends.
double smoothRamp(double x) { return x >= 1 ? 1 : x * x * (3 - 2 * x); }

// Overtones die away faster than the note, and are left out where they would alias.
double waveAt(const Timbre& timbre, double phase, double hz, double decayed) {
  double wave = std::sin(phase);
  for (const auto& [ratio, level] : timbre.overtones) {
    // The limit is 9922.5 Hz, tested against the pitch of the moment, so a rising glide can lose
    // overtones on its way.
    if (level > 0 && ratio * hz < 0.45 * sampleRate) {
      wave += level * decayed * std::sin(ratio * phase);
    }
  }
  return wave;
}

// Whatever passes the end of `mix` comes in again at its beginning.
void play(const Note& note, Samples& mix) {
  const Timbre timbre = timbreOf(note.voice);
  const size_t first = sampleAt(note.start);
  const size_t count = sampleAt(note.length);
  // Equal ratios per sample make equal musical steps: a glide from 440 to 880 Hz passes 622 Hz
  // halfway.
  const double pitchStep = std::pow(note.toHz / note.fromHz, 1.0 / count);
  const double decayStep = std::exp(-timbre.decay / count);
  // Seeding with the first sample's index gives repeats at other times different noise, yet the
  // same on every run.
  BandNoise noise(first);
  double pitch = note.fromHz;
  double decayed = 1;
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / sampleRate;
    const double hz = pitch * (1 + note.wobbleDepth * std::sin(turn * note.wobbleHz * time));
    const double envelope = smoothRamp(time / timbre.attack) * decayed *
                            smoothRamp((1 - time / note.length) / timbre.release);
    const double wave = timbre.noisy ? noise.next(hz) : waveAt(timbre, phase, hz, decayed);
    mix[(first + i) % mix.size()] += note.level * envelope * wave;
    // The phase is summed rather than computed from the time, so a changing pitch causes no jumps.
    // It is not wrapped at a full turn, because an overtone with a ratio such as 4.1 would jump
    // there.
    phase += turn * hz / sampleRate;
    pitch *= pitchStep;
    decayed *= decayStep;
  }
}

// Keeps a running sum of squares over the last 2205 samples and uses its highest value. For -20 dB
// and a loudest RMS of 0.05 the wanted gain is 2, but a peak of 0.4 caps it at 1.5. A sound
// shorter than the window is still averaged over all of it.
void setLoudness(Samples& samples, double loudness) {
  constexpr double highestPeak = 0.6;  // room for the music and a second effect
  const size_t window = sampleAt(0.1);
  double energy = 0;
  double mostEnergy = 0;
  float peak = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max(peak, std::abs(samples[i]));
  }
  const double wanted = std::pow(10, loudness / 20) / std::sqrt(mostEnergy / window);
  const double gain = std::min(wanted, highestPeak / peak);
  for (float& sample : samples) sample *= gain;
}

double hzOf(const std::string& name) {
  constexpr std::string_view semitones = "C_D_EF_G_A_B";
  const size_t letter = semitones.find(name.front());
  const int octave = name.back() - '0';
  if (letter == std::string_view::npos || octave < 0 || octave > 9) {
    throw std::invalid_argument("not a note: " + name);
  }
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  // Bb3 gives 11 - 1 - 9 - 12 = -11 semitones, about 233 Hz.
  const int aboveA4 = static_cast<int>(letter) + accidental - 9 + 12 * (octave - 4);
  return 440 * std::exp2(aboveA4 / 12.0);
}

}  // namespace

Score Score::after(double seconds) const {
  Score result = *this;
  for (Note& note : result.notes) note.start += seconds;
  return result;
}

Score Score::level(double factor) const {
  Score result = *this;
  for (Note& note : result.notes) note.level *= factor;
  return result;
}

Score Score::wobble(double depth, double hz) const {
  Score result = *this;
  for (Note& note : result.notes) {
    note.wobbleDepth = depth;
    note.wobbleHz = hz;
  }
  return result;
}

Score Score::repeat(int times, double every, double fade) const {
  Score result;
  for (int i = 0; i < times; ++i) {
    // Each pass copies the original score, not the last pass: 3 times, every 0.5 seconds, with a
    // fade of 0.5 gives starts of 0, 0.5 and 1 and levels of 1, 0.5 and 0.25.
    result = std::move(result) + after(i * every).level(std::pow(fade, i));
  }
  return result;
}

Score operator+(Score a, const Score& b) {
  a.notes.insert(a.notes.end(), b.notes.begin(), b.notes.end());
  return a;
}

Score glide(Voice voice, double length, double fromHz, double toHz) {
  return {{Note{.voice = voice, .length = length, .fromHz = fromHz, .toHz = toHz}}};
}

// firstHeld marks where the last word's notes begin, so "-" lengthens a whole chord. With a step
// of 0.25 and a ring of 0.1, "C4 - E4" holds C4 for 0.6 seconds and starts E4 at 0.5.
Score tune(Voice voice, double step, double ring, std::string_view words) {
  std::vector<Note> notes;
  size_t firstHeld = 0;
  int steps = 0;
  std::istringstream text{std::string(words)};
  for (std::string word; text >> word;) {
    if (word == "|") continue;
    if (word == "-") {
      for (size_t i = firstHeld; i < notes.size(); ++i) notes[i].length += step;
    } else {
      // After a rest this points past the last note, so a "-" that follows lengthens nothing.
      firstHeld = notes.size();
      std::istringstream chord(word == "." ? "" : word);
      for (std::string name; std::getline(chord, name, '+');) {
        notes.push_back({voice, steps * step, step + ring, hzOf(name), hzOf(name)});
      }
    }
    ++steps;
  }
  return {notes};
}

Samples renderOnce(const Score& score, double loudness) {
  // The tail also absorbs the rounding to whole samples, so no note wraps round to the start.
  constexpr double silentTail = 0.02;
  double end = 0;
  for (const Note& note : score.notes) end = std::max(end, note.start + note.length);
  return renderLoop(score, end + silentTail, loudness);
}

Samples renderLoop(const Score& score, double seconds, double loudness) {
  Samples mix(sampleAt(seconds));
  for (const Note& note : score.notes) play(note, mix);
  setLoudness(mix, loudness);
  return mix;
}

}  // namespace standin
