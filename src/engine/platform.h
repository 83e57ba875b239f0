// Everything that the engine and the game need from the machine under them. A host fills these
// interfaces in and hands them to the director as one Platform.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

// Pixels that a renderer is ready to draw.
class Image {
 public:
  virtual ~Image() = default;
  virtual Size pixelSize() const = 0;
};

struct Quad {
  // In window points, y up: the picture's top left, top right, bottom right and bottom left.
  std::array<Vec2, 4> corners;
  // The part of the image, in pixels from its top-left corner. It lies wholly inside the image.
  Rect source;
  // Multiplies the image.
  Colour colour;
};

struct Paint {
  const Image* image = nullptr;  // null for plain colour
  bool smooth = true;
  bool additive = false;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Both give null, and say so in the log, when they fail.
  virtual std::unique_ptr<Image> decodePicture(const std::string& path) = 0;
  virtual std::unique_ptr<Image> renderText(const std::string& text, const std::string& font,
                                            double pixelSize) = 0;

  virtual void draw(std::span<const Quad> quads, const Paint& paint) = 0;

  // What `drawScene` draws is gathered on black, then laid over the frame at `opacity` (0 to 1).
  virtual void drawTranslucent(double opacity, const std::function<void()>& drawScene) = 0;
};

// The top-level numbers and strings of a property list.
struct PropertyList {
  std::map<std::string, double, std::less<>> numbers;
  std::map<std::string, std::string, std::less<>> strings;
};

// Reads assets by path. One that is missing or damaged gives nothing and is logged once.
class Assets {
 public:
  virtual ~Assets() = default;

  // Reads only the header.
  virtual std::optional<Size> picturePixelSize(const std::string& path) = 0;
  virtual std::optional<PropertyList> propertyList(const std::string& path) = 0;
};

// The player's own files.
class Storage {
 public:
  virtual ~Storage() = default;

  // The first bytes of a file, or nothing if it can't be opened.
  virtual std::optional<std::string> read(const std::string& name, std::size_t mostBytes) = 0;
  // Replaces a file whole and durably; on failure the old file stays as it was.
  virtual bool replace(const std::string& name, std::string_view bytes) = 0;
};

// Names one playing of an effect. Ids start at 1 and are never reused.
using SoundId = unsigned;

class Audio {
 public:
  virtual ~Audio() = default;

  // Music loops. A new track starts unpaused.
  virtual void playMusic(const std::string& path) = 0;
  virtual void stopMusic() = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void setMusicVolume(double volume) = 0;

  virtual void preloadEffect(const std::string& path) = 0;
  virtual void unloadEffect(const std::string& path) = 0;
  // Loads the effect first if need be.
  virtual SoundId playEffect(const std::string& path) = 0;
  virtual void stopEffect(SoundId id) = 0;
  // Applies to effects that are already playing too.
  virtual void setEffectsVolume(double volume) = 0;
};

class System {
 public:
  virtual ~System() = default;

  virtual std::int64_t secondsSinceEpoch() = 0;
  // The user's language as a two-letter code.
  virtual std::string language() = 0;
  virtual void openLink(const std::string& address) = 0;
  virtual void log(std::string_view line) = 0;
};

struct Display {
  Size points;
  // Whether it can be switched to two pixels a point.
  bool offersHighResolution = false;
};

struct Platform {
  Display display;
  Assets& assets;
  Storage& storage;
  Audio& audio;
  System& system;
};

}  // namespace engine
