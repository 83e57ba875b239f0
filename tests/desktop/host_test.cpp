// The desktop host's loop, on SDL's dummy drivers and with made-up input.
#include <gtest/gtest.h>

#include <deque>
#include <thread>

#include "desktop/desktop_host.h"
#include "support/environment.h"
#include "support/headless_host.h"

namespace desktop {
namespace {

using Events = std::vector<SDL_Event>;
using Notes = std::vector<std::string>;

SDL_Event button(Uint32 type, Uint8 which, int x, int y) {
  return {.button = {.type = type, .button = which, .x = x, .y = y}};
}
SDL_Event motion(int x, int y) { return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}; }
SDL_Event space(Uint32 type) { return {.key = {.type = type, .keysym = {.sym = SDLK_SPACE}}}; }
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}
SDL_Event window(Uint8 event) { return {.window = {.type = SDL_WINDOWEVENT, .event = event}}; }

// SDL_PushEvent copies the event into SDL's queue, so the vector may go when this returns. It may
// also be called from another thread, as the minimising test does.
void push(Events events) {
  for (SDL_Event& event : events) SDL_PushEvent(&event);
}

// Feeds SDL one batch of events a frame, then closes the window, and notes what comes back.
class Stand : public engine::Layer {
 public:
  Stand(std::deque<Events> batches, Notes& notes) : batches_(std::move(batches)), notes_(notes) {}

 private:
  void onEnter() override { setTouchMode(engine::TouchMode::Sets); }
  void onExit() override { notes_.emplace_back("left"); }
  void onTouchesBegan(engine::TouchSet touches) override { note("down", touches); }
  void onTouchesMoved(engine::TouchSet touches) override { note("moved", touches); }
  void onTouchesEnded(engine::TouchSet touches) override { note("up", touches); }

  // Gives one note for each touch of the set, in the set's order, rounded to whole points so that
  // the expected words hold no fractions.
  void note(const std::string& what, engine::TouchSet touches) {
    for (const engine::Touch& touch : touches) {
      notes_.push_back(what + " " + std::to_string(std::lround(touch.location.x)) + "," +
                       std::to_string(std::lround(touch.location.y)));
    }
  }

  // Once for each frame that is drawn, since steps may come in a bunch.
  void drawContent(engine::Renderer&, const engine::Transform&) override { feed_.schedule(); }

  // Unscheduling first makes this run once for each schedule() in drawContent. With no batches
  // left it pushes SDL_QUIT, and the second check keeps pop_front off an empty deque.
  void feed() {
    feed_.unschedule();
    push(batches_.empty() ? Events{{.type = SDL_QUIT}} : batches_.front());
    if (!batches_.empty()) batches_.pop_front();
  }

  std::deque<Events> batches_;
  Notes& notes_;
  engine::Procedure feed_{*this, [this] { feed(); }};
};

class Host : public testing::Test {
 protected:
  // On the phone, whose window has two pixels for each of its 480 x 320 points.
  void play(std::deque<Events> batches, const Lifecycle& lifecycle = {}, int windowWidth = 960) {
    DesktopHost host({phone, ZIBBLE_ASSETS "/full", {}}, system);
    // At 960 x 640 the scene fills the window at two pixels a point. At 1920 it still takes 960 in
    // the middle, leaving bars of 480 on either side.
    SDL_SetWindowSize(openedWindow(), windowWidth, 640);
    const auto scene = std::make_shared<engine::Scene>();
    scene->addChild(std::make_shared<Stand>(std::move(batches), notes));
    engine::director().replaceScene(scene);
    host.run(lifecycle);
  }

  // Finds the window by the first window event in the queue, since the host isn't asked for it.
  // Events polled up to that one are used up, and null comes back if there is none.
  static SDL_Window* openedWindow() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_WINDOWEVENT) return SDL_GetWindowFromID(event.window.windowID);
    }
    return nullptr;
  }

  support::Variable video{"SDL_VIDEODRIVER", "dummy"};
  support::Variable audio{"SDL_AUDIODRIVER", "dummy"};
  support::RecordingSystem system;
  Notes notes;
};

TEST_F(Host, TheLeftButtonIsAFingerAndTheRightOneOrSpaceASecond) {
  // Pixels are halved and y is turned to count from the bottom: 20,40 becomes 10, 320 - 20 = 300.
  // Moving with no button down notes nothing. Space and the right button share the second finger,
  // which goes down once, is lifted only when both are released, and stays at 30,300 where it
  // began.
  play({{motion(2, 2), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 40), motion(60, 40)},
        {space(SDL_KEYDOWN), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 60, 40)},
        {space(SDL_KEYUP), motion(80, 40), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 80, 40)},
        {button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 80, 40)}});
  EXPECT_EQ(notes, (Notes{"down 10,300", "moved 30,300", "down 30,300", "moved 40,300", "up 40,300",
                          "up 30,300", "left"}));
}

TEST_F(Host, RealFingersAreMappedPastTheBarsAndLosingTheFocusLiftsThemAll) {
  // The first finger is at 0.375 * 1920 = 720 pixels, less the bar of 480 is 240, so 120 points.
  // The second, at 1728, would be at 624 points and is held to the edge at 480. An id of 1 << 40
  // doesn't fit in 32 bits. After the focus is lost, the later motion and release of finger 0 note
  // nothing.
  play({{finger(SDL_FINGERDOWN, 1LL << 40, 0.375, 0.25), finger(SDL_FINGERDOWN, 0, 0.9, 1)},
        {window(SDL_WINDOWEVENT_FOCUS_LOST)},
        {finger(SDL_FINGERMOTION, 0, 0.5, 0.5), finger(SDL_FINGERUP, 0, 0.5, 0.5)}},
       {}, 1920);
  EXPECT_EQ(notes, (Notes{"down 120,240", "down 480,0", "up 120,240", "up 480,0", "left"}));
}

TEST_F(Host, NoFrameRunsBetweenMinimisingAndRestoring) {
  std::jthread user;
  // Runs on a thread of its own, as the host's loop stands still while minimised and could not
  // push the event that wakes it.
  const auto restoreSoon = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    push({window(SDL_WINDOWEVENT_RESTORED)});
  };
  const auto enterBackground = [&] {
    notes.emplace_back("background");
    user = std::jthread(restoreSoon);
  };
  const Lifecycle lifecycle{enterBackground, [&] { notes.emplace_back("foreground"); }};
  // Restoring a window that isn't minimised and minimising it twice must add no notes. The second
  // batch is the last, so a frame drawn while minimised would lead to SDL_QUIT before the
  // restoring event comes.
  play({{window(SDL_WINDOWEVENT_RESTORED), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0)},
        {window(SDL_WINDOWEVENT_MINIMIZED), window(SDL_WINDOWEVENT_MINIMIZED)}},
       lifecycle);
  EXPECT_EQ(notes, (Notes{"down 0,320", "background", "foreground", "up 0,320", "left"}));
}

}  // namespace
}  // namespace desktop
