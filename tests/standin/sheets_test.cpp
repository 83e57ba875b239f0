// The painted sheets, read back as the game reads them and cut by the catalogue's grids.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/png_reader.h"
#include "standin/catalogue.h"

namespace standin {
namespace {

namespace fs = std::filesystem;

// The pixels of each cell, laid row by row from the top.
std::vector<std::string> cellsOf(const SDL_Surface& sheet, Grid grid) {
  const int rows = (grid.frames + grid.columns - 1) / grid.columns;
  const int width = sheet.w / grid.columns, height = sheet.h / rows;
  const auto* pixels = static_cast<const char*>(sheet.pixels);
  std::vector<std::string> cells(grid.frames);
  for (int i = 0; i < grid.frames; ++i) {
    const int left = i % grid.columns * width * 4, top = i / grid.columns * height;
    for (int y = top; y < top + height; ++y) {
      cells[i].append(pixels + std::ptrdiff_t{y} * sheet.pitch + left, std::size_t(width) * 4);
    }
  }
  return cells;
}

// A sheet whose frames are all alike plays as a still picture.
TEST(StandInSheets, EverySheetOfSeveralFramesShowsMovement) {
  const Catalogue catalogue = wholeCatalogue();
  desktop::PngReader reader;
  int sheets = 0;
  for (const auto& [path, grid] : catalogue.grids()) {
    if (grid.frames < 2) continue;
    ++sheets;
    for (const char* set : {"full", "half"}) {
      const fs::path file = fs::path(ZIBBLE_ASSETS) / set / path;
      const desktop::OwnedSurface sheet = reader.read(file);
      ASSERT_NE(sheet, nullptr) << file;
      const std::vector<std::string> cells = cellsOf(*sheet, grid);
      EXPECT_FALSE(std::ranges::all_of(cells, [&](const auto& cell) { return cell == cells[0]; }))
          << file;
    }
  }
  EXPECT_GT(sheets, 100);
}

}  // namespace
}  // namespace standin
