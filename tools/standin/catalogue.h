// The catalogue lists every stand-in asset: its path, its size or cell grid, and what it shows.
// Each place fills in its own entries, in a file under catalogue/:
//
//     add.picture("bg/s1/ball.png", {80, 80}, [](Canvas c) { marble(c.centre(0.8), red); });
//     add.sheet("bg/s1/bud.png", {90, 120}, {.frames = 8, .columns = 4},
//               [](Canvas c, Frame f) { flower(c.foot(1, 10 * wave(f.phase())), pink); });
//
// Sizes and drawing are always in the pixels of the full set; the half set follows from them.
// Painters run later and on several threads, so they capture by value.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "standin/canvas.h"

namespace standin {

struct Size {
  int w = 0, h = 0;
};

// Cells are laid row by row from the top.
struct Grid {
  int frames = 1, columns = 1;
};

struct Frame {
  int index = 0, count = 1;

  // 0 in the first frame and 1 in the last.
  double t() const { return count > 1 ? index / (count - 1.0) : 0; }
  // For loops: it would reach 1 in the frame after the last.
  double phase() const { return static_cast<double>(index) / count; }
};

enum class Stored {
  PerSet,      // halved in the half set
  SameInBoth,  // half-size pictures and phone art, which the game scales up where it must
};

using Painter = std::function<void(Canvas)>;
using CellPainter = std::function<void(Canvas, Frame)>;

class Catalogue {
 public:
  // Makes one asset, given its file in the full set and in the half set.
  using Maker = std::function<void(const std::filesystem::path&, const std::filesystem::path&)>;

  void picture(const std::string& path, Size size, const Painter& paint,
               Stored stored = Stored::PerSet);
  // Each cell is a canvas of its own, and clips what is drawn on it.
  void sheet(const std::string& path, Size cell, Grid grid, const CellPainter& paint,
             Stored stored = Stored::PerSet);
  // Any other file. It is written once and is the same in both sets.
  void file(const std::string& path,
            const std::function<void(const std::filesystem::path&)>& write);
  // A file that states lengths. It is written for each set, given the set's scale: 1 or 0.5.
  void filePerSet(const std::string& path,
                  const std::function<void(const std::filesystem::path&, double)>& write);

  const std::map<std::string, Maker>& entries() const { return entries_; }
  // The grid of every picture, by path; a still picture is a grid of one cell.
  const std::map<std::string, Grid>& grids() const { return grids_; }

 private:
  void enter(const std::string& path, Maker make);

  std::map<std::string, Maker> entries_;
  std::map<std::string, Grid> grids_;
};

// All of the game's assets.
Catalogue wholeCatalogue();

void addHero(Catalogue& add);
void addOverlays(Catalogue& add);
void addMenus(Catalogue& add);
void addStory(Catalogue& add);
void addStage1(Catalogue& add);
void addStage2(Catalogue& add);
void addStage3(Catalogue& add);
void addStage4(Catalogue& add);
void addStage5(Catalogue& add);
void addStage6(Catalogue& add);
void addMemoryGame(Catalogue& add);
void addStage7(Catalogue& add);
void addParticles(Catalogue& add);
void addSounds(Catalogue& add);

}  // namespace standin
