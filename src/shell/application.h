// The game as a host sees it: launched once a director exists, then told when it goes to the
// background and comes back. Everything else happens in the director's frames.
#pragma once

namespace zibble {

class Application {
 public:
  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // Prepares the game's data and starts the root scene.
  void launch();
  void enterBackground();
  void enterForeground();

 private:
  void initGameData();
};

}  // namespace zibble
