// Makes the stand-in assets: `standin FOLDER [PREFIX]` writes FOLDER/full and FOLDER/half. With a
// prefix it makes only the assets whose paths begin with it, which is handy while drawing.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "standin/catalogue.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

// No asset depends on another, so the order in which the threads take them changes nothing.
bool makeAssets(const fs::path& folder, const std::string& prefix) {
  const Catalogue catalogue = wholeCatalogue();
  std::vector<std::string> paths;
  for (const auto& [path, make] : catalogue.entries()) {
    if (!path.starts_with(prefix)) continue;
    paths.push_back(path);
    for (const char* set : {"full", "half"}) {
      fs::create_directories((folder / set / path).parent_path());
    }
  }

  std::atomic<std::size_t> next = 0;
  std::atomic<bool> succeeded = true;
  const auto work = [&] {
    for (std::size_t i = next++; i < paths.size(); i = next++) {
      try {
        catalogue.entries().at(paths[i])(folder / "full" / paths[i], folder / "half" / paths[i]);
      } catch (const std::exception& error) {
        std::cerr << "standin: " + paths[i] + ": " + error.what() + "\n";
        succeeded = false;
      }
    }
  };
  std::vector<std::thread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (std::thread& worker : workers) worker = std::thread(work);
  for (std::thread& worker : workers) worker.join();
  return succeeded;
}

}  // namespace
}  // namespace standin

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: standin FOLDER [PREFIX]\n";
    return EXIT_FAILURE;
  }
  try {
    return standin::makeAssets(argv[1], argc > 2 ? argv[2] : "") ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "standin: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
