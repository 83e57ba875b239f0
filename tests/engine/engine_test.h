// The fixture of the engine's tests: an empty running scene, and assets that each test makes
// itself.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <ostream>

#include "engine/actions.h"
#include "engine/particle_system.h"
#include "support/player.h"
#include "support/scratch_folder.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << point.x << ", " << point.y; }

// A node whose hooks and procedures are given by the test.
struct Puppet : Node {
  Procedure& procedure(std::function<void()> body) {
    return procedures.emplace_back(*this, std::move(body));
  }
  void onEnter() override { whenEntered(); }
  void onExit() override { whenLeft(); }

  std::function<void()> whenEntered = [] {};
  std::function<void()> whenLeft = [] {};
  std::deque<Procedure> procedures;
};

class EngineTest : public testing::Test {
 protected:
  using Notes = std::vector<std::string>;
  using Numbers = std::map<std::string, double>;

  explicit EngineTest(const desktop::Device& device = desktop::tablet)
      : host(device, folder.path()) {
    host.director.replaceScene(std::make_shared<Scene>());
    host.step();
  }

  static Scene& scene() { return *director().runningScene(); }
  template <typename T = Puppet, typename... Arguments>
  static T& add(Arguments&&... arguments) {
    return scene().addChild(std::make_shared<T>(std::forward<Arguments>(arguments)...));
  }

  void step(int frames = 1) { player.waitFrames(frames); }

  std::function<void()> noting(const std::string& word) {
    return [this, word] { notes_.push_back(word); };
  }
  Action note(const std::string& word) { return call(noting(word)); }
  // What has been noted since the last look.
  Notes notes() { return std::exchange(notes_, {}); }

  void paintWhite(const std::string& name, int width, int height) {
    folder.paint(name, width, height, [](int, int) { return Colour{}; });
  }

  // Emits white squares, 60 a second that live for a second, unless `numbers` say otherwise.
  ParticleSystem& addEmitter(Numbers numbers) {
    numbers.insert({{"maxParticles", 60}, {"particleLifespan", 1}, {"duration", -1}});
    for (const std::string end : {"start", "finish"}) {
      numbers.emplace(end + "ParticleSize", 8);
      for (const char* channel : {"Red", "Green", "Blue", "Alpha"}) {
        numbers.emplace(end + "Color" + channel, 1);
      }
    }
    std::ostringstream list;
    list << "<plist><dict><key>textureFileName</key><string>dot.png</string>";
    for (const auto& [key, value] : numbers) {
      const char* type = value == std::floor(value) ? "integer" : "real";
      list << "<key>" << key << "</key><" << type << '>' << value << "</" << type << '>';
    }
    folder.write("emitter.plist", list.str() + "</dict></plist>");
    paintWhite("dot.png", 8, 8);
    return scene().addChild(ParticleSystem::create("emitter.plist"));
  }

 private:
  Notes notes_;  // before the host, whose scene may note that it is left

 protected:
  support::ScratchFolder folder;
  support::HeadlessHost host;
  support::Player player{host};
};

}  // namespace engine
