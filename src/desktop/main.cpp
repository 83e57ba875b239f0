// The zibble program: reads the options, and runs the game on the desktop host.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "desktop/desktop_host.h"
#include "desktop/desktop_system.h"
#include "shell/application.h"

namespace {

// The build puts them beside the program.
std::filesystem::path standInAssets(const desktop::Device& device) {
  // SDL allocates this path, hence SDL_free. If the path is null, the assets are sought under the
  // working directory; otherwise the tablet gets "assets/full" beside the program.
  const desktop::Owned<char, SDL_free> programFolder(SDL_GetBasePath());
  return std::filesystem::path(programFolder ? programFolder.get() : "") / "assets" /
         device.assetSet;
}

// Nothing if the player only asked for help.
std::optional<desktop::Settings> readOptions(int argc, char** argv) {
  // IsMember accepts the keys of this map, so the lookup after parsing finds every name that gets
  // through.
  std::map<std::string, desktop::Device> devices;
  for (const desktop::Device& device : desktop::devices) devices.emplace(device.name, device);
  std::string device(desktop::tablet.name);
  std::optional<std::string> assets;
  std::string saveFolder = desktop::SaveFolder::usualPlace();

  CLI::App options("Zibble, a point-and-click puzzle adventure.", "zibble");
  options.add_option("--device", device, "The screen to play on")
      ->check(CLI::IsMember(devices))
      ->capture_default_str();
  options.add_option("--assets", assets, "Pictures and sounds to use in place of the stand-ins")
      ->type_name("DIR");
  options.add_option("--save-dir", saveFolder, "Where the save file is kept")
      ->type_name("DIR")
      ->capture_default_str();
  options.footer(
      "The left mouse button is a finger. The right button or the space bar is a second one.");
  // A request for help arrives as an exception too, and would count as a failure if it reached
  // main. Other parsing errors are left to go there and be logged.
  try {
    options.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << options.help();
    return std::nullopt;
  }
  const desktop::Device& chosen = devices.at(device);
  return desktop::Settings{chosen, assets.value_or(standInAssets(chosen)), saveFolder};
}

void play(const desktop::Settings& settings, engine::System& system) {
  // The application is declared after the host, so it is destroyed first. The callbacks refer to
  // it and are called inside run, while it exists.
  desktop::DesktopHost host(settings, system);
  zibble::Application application;
  application.launch();
  host.run({.enterBackground = [&] { application.enterBackground(); },
            .enterForeground = [&] { application.enterForeground(); }});
}

}  // namespace

int main(int argc, char** argv) {
  desktop::DesktopSystem system;
  int status = EXIT_SUCCESS;
  try {
    if (const auto settings = readOptions(argc, argv)) play(*settings, system);
  } catch (const std::exception& error) {
    system.log(error.what());
    status = EXIT_FAILURE;
  }
  // By now the host is destroyed, whether play returned or threw, so its window and sound don't
  // outlive SDL.
  SDL_Quit();
  return status;
}
