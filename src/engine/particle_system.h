// An emitter of particles, made from a property-list description whose lengths are pixels. It
// starts emitting when it is entered. Its scale and rotation apply to all its particles, but those
// already born stay behind when it moves.
#pragma once

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class ParticleSystem : public Node {
 public:
  // A missing description gives an emitter that emits nothing.
  static std::shared_ptr<ParticleSystem> create(const std::string& path);

  ParticleSystem(std::string path, const PropertyList& description);

  const std::string& path() const { return path_; }
  bool isEmitting() const { return emitting_; }
  std::size_t particleCount() const { return particles_.size(); }

  // The particles already born live out their lives.
  void stop() { emitting_ = false; }
  // Takes the living particles away and emits for the whole duration again.
  void restart();
  void makeEndless() { duration_ = -1; }
  // Removes the emitter once it has stopped and its last particle is gone.
  void removeWhenBurntOut();
  void dropTextureFromCache() const;

 private:
  // A value give or take its variance.
  struct Range {
    double middle = 0;
    double variance = 0;
  };

  // A value that changes steadily over a particle's life.
  template <typename Value>
  struct Change {
    Value start;
    Value finish;
  };

  struct Particle {
    Vec2 birthplace;  // the emitter's position at the time
    double age = 0;
    double life = 0;
    Change<double> size;
    Change<double> spin;
    std::array<Change<double>, 4> colour;
    // Gravity motion.
    Vec2 offset;
    Vec2 velocity;
    double radialAcceleration = 0;
    double tangentialAcceleration = 0;
    // Radius motion.
    Change<double> radius;
    double angle = 0;
    double turnRate = 0;
  };

  void onEnter() override { simulation_.schedule(); }
  void drawContent(Renderer& renderer, const Transform& transform) override;
  void simulate();
  void emit();
  void accelerate(Particle& particle, double seconds) const;
  Vec2 offsetOf(const Particle& particle) const;
  double pick(Range range);

  std::string path_;
  std::shared_ptr<Texture> texture_;
  bool additive_ = false;
  bool radiusMotion_ = false;
  std::size_t mostParticles_ = 0;
  double duration_ = 0;  // negative for endless
  Vec2 gravity_;
  Range life_, angle_, speed_, radialAcceleration_, tangentialAcceleration_, turnRate_;
  Range sourceX_, sourceY_;
  Change<Range> size_, spin_, radius_;
  std::array<Change<Range>, 4> colour_;

  bool emitting_ = true;
  bool removeWhenBurntOut_ = false;
  double elapsed_ = 0;
  double birthsDue_ = 0;
  std::vector<Particle> particles_;
  std::vector<Quad> quads_;
  std::minstd_rand random_;  // its own, so that decoration never changes the game's luck
  Procedure simulation_{*this, [this] { simulate(); }};
};

}  // namespace engine
