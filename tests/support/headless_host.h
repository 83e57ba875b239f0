// The real engine and the real asset files, without a window: frames are stepped by hand, the
// clock stands where it is set, the save file is kept in memory, and sounds, links and log lines
// are only recorded.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/asset_folder.h"
#include "desktop/device.h"
#include "engine/director.h"

namespace support {

struct RecordingSystem : engine::System {
  std::int64_t secondsSinceEpoch() override { return clock; }
  std::string language() override { return languageCode; }
  void openLink(const std::string& address) override { links.push_back(address); }
  void log(std::string_view line) override { logLines.emplace_back(line); }

  std::int64_t clock = 1;
  std::string languageCode = "en";
  std::vector<std::string> links;
  std::vector<std::string> logLines;
};

struct MemoryStorage : engine::Storage {
  std::optional<std::string> read(const std::string& name, std::size_t mostBytes) override;
  bool replace(const std::string& name, std::string_view bytes) override;

  std::map<std::string, std::string> files;
  bool full = false;
};

class RecordingAudio : public engine::Audio {
 public:
  explicit RecordingAudio(desktop::AssetFolder& assets) : assets_(assets) {}

  void playMusic(const std::string& path) override;
  void stopMusic() override { music.clear(); }
  void pauseMusic() override { musicPaused = true; }
  void resumeMusic() override { musicPaused = false; }
  void setMusicVolume(double volume) override { musicVolume = volume; }
  void preloadEffect(const std::string& path) override { lookFor(path); }
  void unloadEffect(const std::string&) override {}
  engine::SoundId playEffect(const std::string& path) override;
  void stopEffect(engine::SoundId id) override { stopped.push_back(id); }
  void setEffectsVolume(double volume) override { effectsVolume = volume; }

  std::string music;
  bool musicPaused = false;
  double musicVolume = 1;
  double effectsVolume = 1;
  std::vector<std::string> played;  // an effect's id is its place here, counted from 1
  std::vector<engine::SoundId> stopped;

 private:
  void lookFor(const std::string& path);

  desktop::AssetFolder& assets_;
  std::set<std::string> lookedFor_;
};

class Camera;

class HeadlessHost {
 public:
  explicit HeadlessHost(const desktop::Device& screen = desktop::tablet);
  HeadlessHost(const desktop::Device& screen, const std::filesystem::path& assetFolder);
  ~HeadlessHost();

  void step();
  long frames() const { return frames_; }

  // Both draw the current frame with the desktop's renderer, at the device's pixel size.
  const Camera& photograph();
  void screenshot(const std::filesystem::path& pngFile);

  const desktop::Device device;
  RecordingSystem system;
  desktop::AssetFolder assets;
  MemoryStorage storage;
  RecordingAudio audio{assets};
  // Called around every frame, whoever steps it.
  std::vector<std::function<void()>> beforeFrame;
  std::vector<std::function<void()>> afterFrame;

 private:
  std::unique_ptr<Camera> camera_;  // made when first needed; it has to outlive the director

 public:
  engine::Director director;

 private:
  long frames_ = 0;
};

}  // namespace support
