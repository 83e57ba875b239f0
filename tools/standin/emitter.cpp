/*
 * Writes an emitter as an XML property list with a single dictionary. `writeEmitter` puts the head
 * and tail around the entries that `describe` sends through `Entries` to the same stream. Only
 * lengths, and the speeds and gravity built on them, take the scale; counts, times, angles and
 * colours stay the same at every size.
 */
#include "standin/emitter.h"

#include <fstream>
#include <stdexcept>

namespace standin {
namespace {

constexpr int oneMinusSourceAlpha = 771;  // ordinary blending, which also shows on a light ground

// The entries of a property list's dictionary.
class Entries {
 public:
  explicit Entries(std::ostream& out) : out_(out) {}

  // The type becomes the element's tag, so it has to suit the value, as "integer" does for a
  // count.
  template <typename Value>
  void put(const std::string& key, const char* type, const Value& value) {
    out_ << "  <key>" << key << "</key><" << type << '>' << value << "</" << type << ">\n";
  }
  void real(const std::string& key, double value) { put(key, "real", value); }
  // Mean and variance scale together: a speed of 100 give or take 20, at scale 0.5, is written as
  // 50 and 10. Leave the scale out for times and angles.
  void spread(const std::string& key, Spread value, double scale = 1) {
    real(key, value.mean * scale);
    real(key + "Variance", value.variance * scale);
  }
  void point(const std::string& key, Point value, double scale) {
    real(key + "x", value.x * scale);
    real(key + "y", value.y * scale);
  }
  void color(const std::string& key, Color value) {
    real(key + "Red", value.r);
    real(key + "Green", value.g);
    real(key + "Blue", value.b);
    real(key + "Alpha", value.a);
  }

 private:
  std::ostream& out_;
};

void describe(Entries entries, const Emitter& emitter, double scale) {
  entries.put("textureFileName", "string", emitter.texture);
  entries.put("blendFuncDestination", "integer", oneMinusSourceAlpha);
  entries.put("maxParticles", "integer", emitter.count);
  entries.real("duration", emitter.duration);
  entries.spread("particleLifespan", emitter.life);
  entries.point("sourcePositionVariance", emitter.area, scale);
  entries.spread("angle", emitter.angle);
  // The type decides which keys follow. With an orbit set, the emitter's speed and gravity are not
  // written at all.
  entries.put("emitterType", "integer", emitter.orbit ? 1 : 0);
  if (emitter.orbit) {
    entries.spread("maxRadius", emitter.orbit->fromRadius, scale);
    entries.real("minRadius", emitter.orbit->toRadius * scale);
    entries.spread("rotatePerSecond", emitter.orbit->degreesPerSecond);
  } else {
    entries.spread("speed", emitter.speed, scale);
    entries.point("gravity", emitter.gravity, scale);
  }
  entries.spread("startParticleSize", emitter.fromSize, scale);
  entries.spread("finishParticleSize", emitter.toSize, scale);
  // Start and end are drawn separately, each up to half the spin from the tilt. With tilt 0 and
  // spin 90 both lie between -45 and 45, so a particle turns by 90 at most.
  entries.spread("rotationStart", {emitter.tilt, emitter.spin / 2});
  entries.spread("rotationEnd", {emitter.tilt, emitter.spin / 2});
  entries.color("startColor", emitter.from);
  entries.color("startColorVariance", emitter.colorVariance);
  entries.color("finishColor", emitter.to);
  entries.color("finishColorVariance", emitter.colorVariance);
}

}  // namespace

void writeEmitter(const std::filesystem::path& file, const Emitter& emitter, double scale) {
  std::ofstream out(file);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  describe(Entries(out), emitter, scale);
  // Flushing brings out a late write error before the check below; left to the destructor, it
  // would go unnoticed. A file that failed to open is caught there too, since the stream stays in
  // its failed state.
  out << "</dict>\n</plist>\n" << std::flush;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace standin
