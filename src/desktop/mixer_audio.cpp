/*
 * Plays one piece of music and up to 32 effects at once. Effects are loaded on first use and kept
 * in effects_ by path, while voices_ notes which id and chunk each channel had last. Both share
 * ownership of a chunk, so unloading an effect doesn't cut it off. If no device opens, open_ stays
 * false and nothing is played, but playEffect still hands out fresh ids.
 */
#include "desktop/mixer_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

constexpr int sampleRate = 44'100;
constexpr int stereo = 2;
constexpr int bufferSamples = 1024;
constexpr int anyChannel = -1;
constexpr int noChannel = -1;
constexpr int allChannels = -1;
constexpr int endlessly = -1;
constexpr int noRepeats = 0;

// With the mixer's maximum of 128, a volume of 0.5 gives 64.
int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// The system's sound libraries print a page of complaints while they look for a device.
class MutedErrorStream {
 public:
  MutedErrorStream() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  MutedErrorStream(const MutedErrorStream&) = delete;
  MutedErrorStream& operator=(const MutedErrorStream&) = delete;
  ~MutedErrorStream() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  // Members are initialised before the constructor's body, so this copies the stream before it is
  // replaced.
  int saved_ = dup(STDERR_FILENO);
};

}  // namespace

MixerAudio::MixerAudio(AssetFolder& assets, engine::System& system) : assets_(assets) {
  open_ = openDevice();
  if (open_) {
    Mix_AllocateChannels(voiceCount);
  } else {
    system.log("There is no audio device; playing without sound");
  }
}

MixerAudio::~MixerAudio() {
  // The sounds are freed while the mixer is still open. Left to the members' own destructors, that
  // would happen after Mix_Quit.
  music_.reset();
  effects_.clear();
  voices_ = {};
  if (open_) Mix_CloseAudio();
  Mix_Quit();
}

bool MixerAudio::openDevice() {
  // Restores the stream on return, so the constructor's message about a missing device can be
  // seen.
  const MutedErrorStream muted;
  return subsystem_.emplace(SDL_INIT_AUDIO).isRunning() &&
         Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, stereo, bufferSamples) == 0;
}

void MixerAudio::playMusic(const std::string& path) {
  if (!open_) return;
  stopMusic();
  music_.reset(Mix_LoadMUS(assets_.fileOf(path).c_str()));
  if (!music_ || Mix_PlayMusic(music_.get(), endlessly) != 0) assets_.reportUnusable(path);
}

void MixerAudio::pauseMusic() {
  if (open_) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
  if (open_) Mix_ResumeMusic();
}

void MixerAudio::setMusicVolume(double volume) {
  if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

MixerAudio::Effect MixerAudio::load(const std::string& path) {
  if (!open_) return nullptr;
  const auto [entry, isNew] = effects_.try_emplace(path);
  if (isNew) {
    entry->second = Owned<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV(assets_.fileOf(path).c_str()));
    // A failed load stays in the map as null, so the file isn't tried again until unloadEffect
    // drops it.
    if (!entry->second) assets_.reportUnusable(path);
  }
  return entry->second;
}

engine::SoundId MixerAudio::playEffect(const std::string& path) {
  ++lastId_;
  const Effect effect = load(path);
  const int channel = effect ? Mix_PlayChannel(anyChannel, effect.get(), noRepeats) : noChannel;
  // The mixer gives -1 when every channel is busy. Storing the effect lets go of the one that the
  // channel held before.
  if (channel >= 0) voices_.at(channel) = {lastId_, effect};
  return lastId_;
}

void MixerAudio::stopEffect(engine::SoundId id) {
  for (int channel = 0; channel < voiceCount; ++channel) {
    // The channel may since have gone to a newer effect, so the id must match.
    if (voices_[channel].effect && voices_[channel].id == id) Mix_HaltChannel(channel);
  }
}

void MixerAudio::setEffectsVolume(double volume) {
  if (open_) Mix_Volume(allChannels, mixerVolume(volume));
}

}  // namespace desktop
