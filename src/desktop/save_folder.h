// The player's files in a folder on disk, which is made when the first one is written. A file is
// replaced by writing a temporary one, flushing it to disk and renaming it, so that neither a crash
// nor a full disk can cost the old one.
#pragma once

#include <filesystem>

#include "engine/platform.h"

namespace desktop {

class SaveFolder : public engine::Storage {
 public:
  // The game's place in the user's data folder.
  static std::filesystem::path usualPlace();

  explicit SaveFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> read(const std::string& name, std::size_t mostBytes) override;
  bool replace(const std::string& name, std::string_view bytes) override;

 private:
  std::filesystem::path folder_;
};

}  // namespace desktop
