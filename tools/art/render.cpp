/*
 * Draws a picture with its margin at full scale, cuts it down to the part that has paint, and
 * keeps that as a PNG along with its place. Both go into a single cache entry, which `draw` writes
 * and `render` takes apart, so the two must agree on its form.
 */
#include "art/render.h"

#include <sstream>

#include <fmt/core.h>

#include "art/codec.h"

namespace art {
namespace {

// Measured from the top left of the box: a box of 100 × 50 with a margin of 10 gives -10, -10,
// 120, 70.
Rect canvasOf(const Picture& picture) {
  const int margin = picture.margin;
  return {-margin, -margin, picture.box.width + 2 * margin, picture.box.height + 2 * margin};
}

std::string documentOf(const Picture& picture) {
  const Rect canvas = canvasOf(picture);
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                     R"(stroke-linejoin="round" stroke-linecap="round">{}</svg>)",
                     canvas.width * kFullScale, canvas.height * kFullScale, picture.box.x + canvas.x,
                     picture.box.y + canvas.y, canvas.width, canvas.height, picture.svg);
}

// A line with the painted rectangle, then the PNG.
std::string draw(const Picture& picture) {
  const Rect canvas = canvasOf(picture);
  const Bitmap bitmap = rasterise(documentOf(picture), canvas.width * kFullScale, canvas.height * kFullScale);
  const Rect kept = bitmap.paintedCells(kFullScale);
  // The cells count from the corner of the canvas, so adding its negative origin makes them count
  // from the box.
  return fmt::format("{} {} {} {}\n", kept.x + canvas.x, kept.y + canvas.y, kept.width, kept.height) +
         encode(bitmap.cropped(kept * kFullScale), Format::Png);
}

}  // namespace

Rendering render(const Picture& picture, const Cache& cache) {
  // The document alone would not do: a box 100 wide at x 10 with a margin of 10 and one 120 wide
  // at x 0 without a margin can share it, yet their painted rectangles differ.
  const std::string recipe = fmt::format("{} {}", picture.margin, documentOf(picture));
  const std::string entry = cache.fetch(recipe, [&] { return draw(picture); });
  // Only the first line end counts, as the PNG has some of its own.
  const std::size_t lineEnd = entry.find('\n');
  Rect painted;
  std::istringstream(entry.substr(0, lineEnd)) >> painted.x >> painted.y >> painted.width >> painted.height;
  return {.picture = &picture, .painted = painted, .png = entry.substr(lineEnd + 1)};
}

std::string describe(const Rendering& rendering) {
  const Rect painted = rendering.painted;
  const Box box = rendering.picture->box;
  return fmt::format(
      R"("width": {}, "height": {}, "sourceX": {}, "sourceY": {}, "sourceWidth": {}, "sourceHeight": {})",
      painted.width, painted.height, painted.x, painted.y, box.width, box.height);
}

}  // namespace art
