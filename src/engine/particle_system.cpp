/*
 * Simulates and draws an emitter whose settings are read once from its description. Each frame
 * simulate ages and moves the particles, erases those whose life is over and then emits new ones,
 * until the duration passes or the emitter is stopped. drawContent turns the living ones into
 * quads and hands them over in one draw call. Offsets stay in pixels during the simulation and
 * become points only in drawing.
 */
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/director.h"

namespace engine {
namespace {

constexpr double particleLimit = 10'000;  // against a damaged description
constexpr double radiusEmitterType = 1;
constexpr double additiveBlending = 1;

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

Vec2 heading(double degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }

}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& path) {
  return std::make_shared<ParticleSystem>(
      path, director().platform().assets.propertyList(path).value_or(PropertyList{}));
}

ParticleSystem::ParticleSystem(std::string path, const PropertyList& description)
    : path_(std::move(path)) {
  const auto number = [&](const std::string& key) {
    const auto found = description.numbers.find(key);
    return found != description.numbers.end() && std::isfinite(found->second) ? found->second : 0;
  };
  const auto range = [&](const std::string& key) {
    return Range{number(key), number(key + "Variance")};
  };

  // Clamped while still a double, because casting a negative or too large value to an integer type
  // is undefined.
  mostParticles_ = static_cast<std::size_t>(std::clamp(number("maxParticles"), 0.0, particleLimit));
  duration_ = number("duration");
  additive_ = number("blendFuncDestination") == additiveBlending;
  radiusMotion_ = number("emitterType") == radiusEmitterType;
  life_ = range("particleLifespan");
  angle_ = range("angle");
  speed_ = range("speed");
  gravity_ = {number("gravityx"), number("gravityy")};
  radialAcceleration_ = {number("radialAcceleration"), number("radialAccelVariance")};
  tangentialAcceleration_ = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
  turnRate_ = range("rotatePerSecond");
  sourceX_ = {0, number("sourcePositionVariancex")};
  sourceY_ = {0, number("sourcePositionVariancey")};
  size_ = {range("startParticleSize"), range("finishParticleSize")};
  spin_ = {range("rotationStart"), range("rotationEnd")};
  radius_ = {range("maxRadius"), range("minRadius")};

  const std::array<std::string, 4> channels = {"Red", "Green", "Blue", "Alpha"};
  for (std::size_t i = 0; i < channels.size(); ++i) {
    const auto channel = [&](const std::string& colour) {
      return Range{number(colour + channels[i]), number(colour + "Variance" + channels[i])};
    };
    // The index order is red, green, blue, alpha, which drawContent relies on. A variance key
    // reads, for example, startColorVarianceRed.
    colour_[i] = {channel("startColor"), channel("finishColor")};
  }

  const auto picture = description.strings.find("textureFileName");
  if (picture != description.strings.end()) {
    texture_ = textures().load(folderOf(path_) + picture->second);
  }
  // simulate divides by life_.middle; a limit of 0 keeps it from getting that far.
  if (life_.middle <= 0) mostParticles_ = 0;
  particles_.reserve(mostParticles_);
}

void ParticleSystem::restart() {
  particles_.clear();
  emitting_ = true;
  elapsed_ = 0;
  birthsDue_ = 0;
  simulation_.schedule();
}

void ParticleSystem::removeWhenBurntOut() {
  removeWhenBurntOut_ = true;
  // The simulation unschedules itself once burnt out, so it must run again to notice the request.
  simulation_.schedule();
}

void ParticleSystem::dropTextureFromCache() const {
  if (texture_) textures().drop(texture_->path());
}

void ParticleSystem::simulate() {
  const double seconds = director().frameInterval();
  for (Particle& particle : particles_) {
    particle.age += seconds;
    if (!radiusMotion_) accelerate(particle, seconds);
  }
  // Erased before the births, so that freed places can be refilled in the same frame and age /
  // life stays below 1 for drawing.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting_) {
    // Births are taken whole from a running fraction. With a limit of 100, a life of 2 seconds and
    // a frame of 0.05, 2.5 are due: two are born and 0.5 carries over. A full emitter accrues
    // nothing, so no backlog grows while it waits for places.
    if (particles_.size() < mostParticles_) {
      birthsDue_ += seconds * static_cast<double>(mostParticles_) / life_.middle;
    }
    for (; birthsDue_ >= 1 && particles_.size() < mostParticles_; --birthsDue_) emit();
    elapsed_ += seconds;
    // Checked after the births, so even a duration of 0 gets one frame of them.
    if (duration_ >= 0 && elapsed_ >= duration_) stop();
  } else if (particles_.empty()) {
    simulation_.unschedule();
    if (removeWhenBurntOut_) remove();
  }
}

void ParticleSystem::emit() {
  const auto pickChange = [this](const Change<Range>& change) {
    return Change<double>{pick(change.start), pick(change.finish)};
  };
  Particle& particle = particles_.emplace_back();
  particle.birthplace = position();
  // The floor is needed because the variance can take a life to zero or below, and age is divided
  // by it.
  particle.life = std::max(pick(life_), timeTolerance);
  particle.size = pickChange(size_);
  particle.spin = pickChange(spin_);
  std::ranges::transform(colour_, particle.colour.begin(), pickChange);
  particle.offset = {pick(sourceX_), pick(sourceY_)};
  particle.angle = pick(angle_);
  particle.velocity = heading(particle.angle) * pick(speed_);
  particle.radialAcceleration = pick(radialAcceleration_);
  particle.tangentialAcceleration = pick(tangentialAcceleration_);
  particle.radius = pickChange(radius_);
  particle.turnRate = pick(turnRate_);
}

void ParticleSystem::accelerate(Particle& particle, double seconds) const {
  Vec2 acceleration = gravity_;
  const Vec2 offset = particle.offset;
  if ((particle.radialAcceleration != 0 || particle.tangentialAcceleration != 0) &&
      offset != Vec2{}) {
    // An offset of (3, 4) gives an outward of (0.6, 0.8) and a tangent of (-0.8, 0.6), a quarter
    // turn anticlockwise. A zero offset has no direction and would divide by zero, hence the test
    // above.
    const Vec2 outward = offset / std::sqrt(offset.x * offset.x + offset.y * offset.y);
    acceleration += outward * particle.radialAcceleration +
                    Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
  }
  particle.velocity += acceleration * seconds;
  particle.offset += particle.velocity * seconds;
}

// Radius motion depends on age alone and needs no stepping: a radius going from 100 to 0 is 50 at
// half-life, seen at the birth angle plus turnRate degrees for each second lived.
Vec2 ParticleSystem::offsetOf(const Particle& particle) const {
  if (!radiusMotion_) return particle.offset;
  const double radius =
      std::lerp(particle.radius.start, particle.radius.finish, particle.age / particle.life);
  return heading(particle.angle + particle.turnRate * particle.age) * radius;
}

double ParticleSystem::pick(Range range) {
  if (range.variance == 0) return range.middle;
  // The share runs from just above 0 to 1; for a middle of 10 and a variance of 2, a share of 0.25
  // gives 9.
  const double share = static_cast<double>(random_()) / std::minstd_rand::max();
  return range.middle + range.variance * (2 * share - 1);
}

void ParticleSystem::drawContent(Renderer& renderer, const Transform& transform) {
  const Image* image = texture_ && !particles_.empty() ? texture_->image(renderer) : nullptr;
  if (!image) return;
  const Transform parentToWindow = parent()->toWindow();
  const double pixelsPerPoint = director().pixelsPerPoint();
  const Size picture = texture_->pixelSize();

  quads_.clear();
  quads_.reserve(mostParticles_);
  for (const Particle& particle : particles_) {
    const auto now = [&](const Change<double>& change) {
      return std::lerp(change.start, change.finish, particle.age / particle.life);
    };
    const auto channel = [&](std::size_t i) {
      return static_cast<std::uint8_t>(std::clamp(now(particle.colour[i]), 0.0, 1.0) * opaque);
    };
    const double size = std::max(now(particle.size), 0.0) / pixelsPerPoint;
    Transform square = transform * Transform::placing(offsetOf(particle) / pixelsPerPoint,
                                                      {size, size}, now(particle.spin));
    // The transform already follows the emitter, so its movement since the birth is taken back
    // out: after a move from x 100 to 130, the square shifts by -30 in the parent's units. This is
    // a difference of two points, so it is converted as a direction.
    square.origin += parentToWindow.direction(particle.birthplace - position());
    quads_.push_back(
        {{square({-0.5, 0.5}), square({0.5, 0.5}), square({0.5, -0.5}), square({-0.5, -0.5})},
         {0, 0, picture.width, picture.height},
         {channel(0), channel(1), channel(2), channel(3)}});
  }
  renderer.draw(quads_, {.image = image, .additive = additive_});
}

}  // namespace engine
