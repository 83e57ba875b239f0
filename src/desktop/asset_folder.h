// The game's assets in a folder on disk. It also keeps the list of those that turned out to be
// missing or damaged, for everything that reads from the folder.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/platform.h"

namespace desktop {

class AssetFolder : public engine::Assets {
 public:
  AssetFolder(std::filesystem::path root, engine::System& system)
      : root_(std::move(root)), system_(system) {}

  std::optional<engine::Size> picturePixelSize(const std::string& path) override;
  std::optional<engine::PropertyList> propertyList(const std::string& path) override;

  std::filesystem::path fileOf(const std::string& path) const { return root_ / path; }
  // Whether the chunks of a PNG file lead to its closing one.
  bool isWholePicture(const std::string& path) const;
  // Logs an asset the first time that it is reported.
  void reportUnusable(const std::string& path);
  const std::set<std::string>& unusable() const { return unusable_; }

 private:
  std::filesystem::path root_;
  engine::System& system_;
  std::set<std::string> unusable_;
};

}  // namespace desktop
