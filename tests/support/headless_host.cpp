/*
 * Builds the director on storage and audio held in memory, and runs the observers around each of
 * its steps. Sounds are looked up in the asset folder, so a missing one is reported though nothing
 * plays. Pictures are drawn on request.
 */
#include "support/headless_host.h"

#include "support/camera.h"

namespace support {

std::optional<std::string> MemoryStorage::read(const std::string& name, std::size_t mostBytes) {
  const auto found = files.find(name);
  if (found == files.end()) return std::nullopt;
  return found->second.substr(0, mostBytes);
}

bool MemoryStorage::replace(const std::string& name, std::string_view bytes) {
  // When full, the old bytes stay.
  if (!full) files[name] = bytes;
  return !full;
}

void RecordingAudio::playMusic(const std::string& path) {
  lookFor(path);
  music = path;
  musicPaused = false;
}

engine::SoundId RecordingAudio::playEffect(const std::string& path) {
  lookFor(path);
  played.push_back(path);
  return static_cast<engine::SoundId>(played.size());
}

void RecordingAudio::lookFor(const std::string& path) {
  // The insertion comes first, so each path is looked up once, however often it plays.
  if (lookedFor_.insert(path).second && !exists(assets_.fileOf(path))) assets_.reportUnusable(path);
}

HeadlessHost::HeadlessHost(const desktop::Device& screen)
    : HeadlessHost(screen, std::filesystem::path(ZIBBLE_ASSETS) / screen.assetSet) {}

HeadlessHost::HeadlessHost(const desktop::Device& screen, const std::filesystem::path& assetFolder)
    : device(screen),
      assets(assetFolder, system),
      director({screen.display, assets, storage, audio, system}) {}

// Defined here because the unique_ptr can delete a Camera only where its type is complete.
HeadlessHost::~HeadlessHost() = default;

const Camera& HeadlessHost::photograph() {
  if (!camera_) camera_ = std::make_unique<Camera>(device, assets, system);
  camera_->shoot(director);
  return *camera_;
}

void HeadlessHost::screenshot(const std::filesystem::path& pngFile) {
  photograph().savePng(pngFile);
}

void HeadlessHost::step() {
  for (const auto& observer : beforeFrame) observer();
  director.step();
  // Counted before the later observers run, so that they see the finished frame included.
  ++frames_;
  for (const auto& observer : afterFrame) observer();
}

}  // namespace support
