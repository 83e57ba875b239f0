/*
 * Loads files by name up to a size limit, and swaps in new contents through a synced temporary,
 * reporting failure as an empty result or false.
 */
#include "desktop/save_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "desktop/desktop_system.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

bool writeAndClose(int file, std::string_view bytes) {
  const bool written =
      write(file, bytes.data(), bytes.size()) == std::ssize(bytes) && fsync(file) == 0;
  // Closes even after a failed write; a short write counts as failure too.
  return close(file) == 0 && written;
}

// Makes a rename last, where the file system lets us.
void flushFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

}  // namespace

fs::path SaveFolder::usualPlace() {
  const fs::path data = environment("XDG_DATA_HOME");
  // An empty or relative XDG_DATA_HOME is passed over for the folder under HOME.
  return (data.is_absolute() ? data : fs::path(environment("HOME")) / ".local/share") / "zibble";
}

std::optional<std::string> SaveFolder::read(const std::string& name, std::size_t mostBytes) {
  std::ifstream file(folder_ / name, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes(mostBytes, '\0');
  file.read(bytes.data(), std::ssize(bytes));
  // A longer file is cut at mostBytes without notice; a shorter one sheds its padding.
  bytes.resize(file.gcount());
  return bytes;
}

bool SaveFolder::replace(const std::string& name, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(folder_, error);
  const fs::path target = folder_ / name;
  // Beside the target, since a rename can't cross file systems.
  std::string temporary = target.string() + ".XXXXXX";
  const int file = mkstemp(temporary.data());
  if (file < 0) return false;

  if (!writeAndClose(file, bytes) || rename(temporary.c_str(), target.c_str()) != 0) {
    fs::remove(temporary, error);
    return false;
  }
  flushFolder(folder_);
  return true;
}

}  // namespace desktop
