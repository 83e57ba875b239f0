// Music and effects through SDL's mixer. Without an audio device it says so once and is silent.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

#include "desktop/asset_folder.h"
#include "desktop/sdl.h"

namespace desktop {

class MixerAudio : public engine::Audio {
 public:
  MixerAudio(AssetFolder& assets, engine::System& system);
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override;

  void playMusic(const std::string& path) override;
  void stopMusic() override { music_.reset(); }
  void pauseMusic() override;
  void resumeMusic() override;
  void setMusicVolume(double volume) override;

  void preloadEffect(const std::string& path) override { load(path); }
  // An effect that is playing is still heard to its end.
  void unloadEffect(const std::string& path) override { effects_.erase(path); }
  engine::SoundId playEffect(const std::string& path) override;
  void stopEffect(engine::SoundId id) override;
  void setEffectsVolume(double volume) override;

 private:
  using Effect = std::shared_ptr<Mix_Chunk>;

  // What a channel of the mixer played last.
  struct Voice {
    engine::SoundId id = 0;
    Effect effect;
  };

  static constexpr int voiceCount = 32;

  bool openDevice();
  // Null if it is missing or damaged, or if there is no device.
  Effect load(const std::string& path);

  AssetFolder& assets_;
  std::optional<Subsystem> subsystem_;
  bool open_ = false;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  std::map<std::string, Effect> effects_;
  std::array<Voice, voiceCount> voices_;
  engine::SoundId lastId_ = 0;
};

}  // namespace desktop
