/*
 * Turns painters into PNG files for the full and the half set. The public methods draw nothing:
 * they wrap the work in a maker and store it by path through enter(). When a maker is called,
 * paintSheet runs the painter once for each cell on one surface, and writePng converts the pixels
 * and saves them. A picture takes the same way as a sheet with one cell.
 */
#include "standin/catalogue.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace standin {
namespace {

namespace fs = std::filesystem;

// Cairo keeps colours multiplied by their alpha; PNG wants them straight.
std::vector<png_byte> straightPixels(cairo_surface_t* surface, std::size_t count) {
  // Cairo may hold back drawing, so it must be flushed before its memory is read.
  cairo_surface_flush(surface);
  std::vector<png_byte> bytes(count * 4);
  const unsigned char* source = cairo_image_surface_get_data(surface);
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    std::uint32_t argb = 0;
    // A pixel is one 32-bit word in the machine's byte order; read as a word, the shifts below
    // work on any machine.
    std::memcpy(&argb, source + i, sizeof argb);
    const std::uint32_t alpha = argb >> 24;
    // The bytes are already 0, and the division below needs an alpha above 0.
    if (alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      const std::uint32_t value = argb >> (16 - 8 * channel) & 0xff;
      // Adding half the divisor rounds to the nearest: value 64 at alpha 128 gives 16384 / 128 =
      // 128.
      bytes[i + channel] = alpha == 0xff ? value : (value * 0xff + alpha / 2) / alpha;
    }
    bytes[i + 3] = alpha;
  }
  return bytes;
}

void writePng(const fs::path& file, cairo_surface_t* surface) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = cairo_image_surface_get_width(surface);
  image.height = cairo_image_surface_get_height(surface);
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  const auto pixels = straightPixels(surface, std::size_t{image.width} * image.height);
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
}

// Paints cells of the size `drawn` into cells of the size `stored`.
void paintSheet(const fs::path& file, Size drawn, Size stored, Grid grid,
                const CellPainter& paint) {
  // Rounds up, so a last row that is partly filled counts: 10 frames in 4 columns take 3 rows.
  const int rows = (grid.frames + grid.columns - 1) / grid.columns;
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stored.w * grid.columns, stored.h * rows),
      cairo_surface_destroy);
  for (int i = 0; i < grid.frames; ++i) {
    // A fresh context for each cell keeps one cell's clip, matrix and settings out of the next.
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()),
                                                                   cairo_destroy);
    const int column = i % grid.columns, row = i / grid.columns;
    cairo_translate(cairo.get(), column * stored.w, row * stored.h);
    // The clip is set before the scaling, so it is measured in stored pixels.
    cairo_rectangle(cairo.get(), 0, 0, stored.w, stored.h);
    cairo_clip(cairo.get());
    cairo_scale(cairo.get(), 1.0 * stored.w / drawn.w, 1.0 * stored.h / drawn.h);
    paint(Canvas(cairo.get(), drawn.w, drawn.h), {i, grid.frames});
    // A Cairo context keeps its first error and ignores later drawing, so one check after painting
    // is enough.
    if (const cairo_status_t status = cairo_status(cairo.get())) {
      throw std::runtime_error(cairo_status_to_string(status));
    }
  }
  writePng(file, surface.get());
}

}  // namespace

void Catalogue::picture(const std::string& path, Size size, const Painter& paint, Stored stored) {
  // Copies the painter, as it is called long after this method has returned.
  const auto onlyCell = [paint](Canvas c, Frame) { paint(c); };
  sheet(path, size, {}, onlyCell, stored);
}

void Catalogue::sheet(const std::string& path, Size cell, Grid grid, const CellPainter& paint,
                      Stored stored) {
  grids_.emplace(path, grid);
  const auto whole = [=](const fs::path& to) { paintSheet(to, cell, cell, grid, paint); };
  if (stored == Stored::SameInBoth) {
    file(path, whole);
    return;
  }
  enter(path, [=](const fs::path& full, const fs::path& half) {
    whole(full);
    // The game halves a cell by integer division, so the half set has a grid of its own.
    paintSheet(half, cell, {cell.w / 2, cell.h / 2}, grid, paint);
  });
}

void Catalogue::file(const std::string& path, const std::function<void(const fs::path&)>& write) {
  enter(path, [write](const fs::path& full, const fs::path& half) {
    write(full);
    // The full file must be complete by now; overwriting lets a maker run again over old output.
    fs::copy_file(full, half, fs::copy_options::overwrite_existing);
  });
}

void Catalogue::filePerSet(const std::string& path,
                           const std::function<void(const fs::path&, double)>& write) {
  enter(path, [write](const fs::path& full, const fs::path& half) {
    write(full, 1);
    write(half, 0.5);
  });
}

Catalogue wholeCatalogue() {
  Catalogue catalogue;
  for (const auto addPlace :
       {addHero, addOverlays, addMenus, addStory, addStage1, addStage2, addStage3, addStage4,
        addStage5, addStage6, addMemoryGame, addStage7, addParticles, addSounds}) {
    addPlace(catalogue);
  }
  return catalogue;
}

void Catalogue::enter(const std::string& path, Maker make) {
  // emplace leaves an existing entry alone and reports it, so a second asset cannot silently
  // replace the first.
  if (!entries_.emplace(path, std::move(make)).second) {
    throw std::logic_error(path + " is in the catalogue twice");
  }
}

}  // namespace standin
