/*
 * Drives MixerAudio with real SDL_mixer calls and reads the results from the mixer's own global
 * state, such as how many channels play. The fixture picks the dummy driver and puts one track in
 * a scratch folder before a test builds its MixerAudio, because SDL reads the variable when it
 * opens the device. Complaints end up in the recording system's log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/mixer_audio.h"
#include "support/environment.h"
#include "support/headless_host.h"
#include "support/scratch_folder.h"

namespace desktop {
namespace {

constexpr const char* tune = "tune.ogg";

class Mixer : public testing::Test {
 protected:
  // Music serves as an effect here too, since it outlasts any test.
  Mixer() { copy_file(ZIBBLE_ASSETS "/full/Sound/BGM/bgm_title.ogg", folder.path() / tune); }

  static int effectsPlaying() { return Mix_Playing(-1); }

  support::Variable driver{"SDL_AUDIODRIVER", "dummy"};
  support::ScratchFolder folder;
  support::RecordingSystem system;
  AssetFolder assets{folder.path(), system};
};

TEST_F(Mixer, AStaleIdStopsNothingAndAnUnloadedEffectLoadsAgain) {
  MixerAudio audio(assets, system);
  const engine::SoundId first = audio.playEffect(tune);
  audio.stopEffect(first);
  EXPECT_EQ(effectsPlaying(), 0);

  const engine::SoundId second = audio.playEffect(tune);  // on the channel that the first had
  audio.stopEffect(first);
  audio.stopEffect(0);
  // Mix_FreeChunk halts the channels that play the chunk, so the count of 1 below also proves that
  // unloading does not cut off a sounding effect.
  audio.unloadEffect(tune);
  EXPECT_EQ(effectsPlaying(), 1);
  audio.playEffect(tune);
  EXPECT_EQ(effectsPlaying(), 2);
  audio.stopEffect(second);
  EXPECT_EQ(effectsPlaying(), 1);

  for (int i = 0; i < 100; ++i) audio.playEffect(tune);  // more than there are channels
  EXPECT_THAT(system.logLines, testing::IsEmpty());
}

TEST_F(Mixer, TheEffectsVolumeAppliesToThosePlayingAndThoseToCome) {
  MixerAudio audio(assets, system);
  audio.playEffect(tune);
  audio.setEffectsVolume(0);
  audio.playEffect(tune);
  // A volume of -1 only queries. Channel 0 was playing when the volume changed, and channel 1
  // started afterwards.
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  EXPECT_EQ(Mix_Volume(1, -1), 0);
}

TEST_F(Mixer, ANewTrackStartsUnpausedAtTheVolumeSet) {
  MixerAudio audio(assets, system);
  audio.setMusicVolume(0.5);
  audio.playMusic(tune);
  audio.pauseMusic();
  EXPECT_TRUE(Mix_PausedMusic());
  audio.playMusic(tune);
  EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  audio.stopMusic();
  audio.resumeMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Mixer, MissingAndDamagedSoundsAreSilentAndLoggedOnce) {
  folder.write("damaged.ogg", folder.read(tune).substr(0, 100));
  MixerAudio audio(assets, system);
  // A good track plays first, so that the check in the loop shows a failed playMusic ending it.
  audio.playMusic(tune);
  for (const char* path : {"absent.ogg", "damaged.ogg"}) {
    audio.playEffect(path);
    audio.playMusic(path);
    EXPECT_FALSE(Mix_PlayingMusic() || effectsPlaying());
  }
  EXPECT_THAT(system.logLines, testing::ElementsAre(testing::EndsWith("absent.ogg"),
                                                    testing::EndsWith("damaged.ogg")));
}

TEST_F(Mixer, WithoutADeviceItSaysSoOnceAndGoesOn) {
  // SDL has no driver called "none", so opening the device fails.
  const support::Variable noDriver("SDL_AUDIODRIVER", "none");
  MixerAudio audio(assets, system);
  audio.setMusicVolume(1);
  audio.setEffectsVolume(1);
  audio.playMusic(tune);
  audio.pauseMusic();
  audio.resumeMusic();
  // Whatever id playEffect returns without a device, stopEffect must accept it.
  audio.stopEffect(audio.playEffect(tune));
  EXPECT_THAT(system.logLines, testing::ElementsAre(testing::HasSubstr("no audio device")));
}

}  // namespace
}  // namespace desktop
