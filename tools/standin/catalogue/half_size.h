// The pictures of the shaft and of the memory game are mostly stored at half size in both sets, and
// the game doubles them. These two enter such a picture by the size at which it is seen.
#pragma once

#include "standin/catalogue.h"

namespace standin {

inline void halfSizeSheet(Catalogue& add, const std::string& path, Size cell, Grid grid,
                          const CellPainter& paint) {
  const auto paintHalved = [=](Canvas stored, Frame f) {
    Canvas seen = stored.scaled(0.5, 0.5);
    seen.w = cell.w;
    seen.h = cell.h;
    paint(seen, f);
  };
  add.sheet(path, {cell.w / 2, cell.h / 2}, grid, paintHalved, Stored::SameInBoth);
}

inline void halfSizePicture(Catalogue& add, const std::string& path, Size size,
                            const Painter& paint) {
  halfSizeSheet(add, path, size, {}, [paint](Canvas c, Frame) { paint(c); });
}

}  // namespace standin
