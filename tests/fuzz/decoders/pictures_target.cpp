// Pictures: a friend's photo is bytes that another player chose, and a photo that the player picks may be any file.

#include "desktop/picture_headers.h"
#include "fuzz/decoders/scratch.h"
#include "fuzz/target.h"

namespace {

using Fault = desktop::Picture::Fault;

// Small, so that what gets through unpacks quickly; a header that claims more is refused the same way at any limit.
constexpr std::int64_t kPixelLimit = 256 * 256;
constexpr int kSide = 16;

desktop::Dimensions headerOf(std::string_view bytes) {
  return bytes.starts_with("\x89PNG") ? desktop::pngDimensions(bytes) : desktop::jpegDimensions(bytes);
}

// What a picked photo becomes: its middle square, turned upright, as a JPEG of the side asked for.
void checkSquare(std::string_view input) {
  const std::filesystem::path picked = fuzz::scratchFolder() / "picked";
  const std::filesystem::path square = fuzz::scratchFolder() / "square.jpg";
  fuzz::put(picked, input);
  fuzz::require(desktop::saveSquareJpeg(picked, kSide, square), "a picture that decodes is saved as a square");
  const desktop::Picture saved = desktop::loadPicture(square, kSide * kSide);
  fuzz::require(saved.surface && saved.surface->w == kSide && saved.surface->h == kSide && saved.orientation == 1,
                "the square is an upright JPEG of the side asked for");
}

}  // namespace

fuzz::Misses fuzz::play(std::string_view input) {
  const int orientation = desktop::exifOrientation(input);
  fuzz::require(orientation >= 1 && orientation <= 8, "an orientation is 1 to 8");

  const desktop::Picture picture = desktop::decode(input, kPixelLimit);
  fuzz::require((picture.surface != nullptr) == (picture.fault == Fault::None), "a picture without a fault is decoded");
  if (!picture.surface) return {};
  fuzz::require(picture.orientation >= 1 && picture.orientation <= 8, "a picture's orientation is 1 to 8");
  const auto [width, height] = headerOf(input);
  fuzz::require(picture.surface->w == width && picture.surface->h == height,
                "a picture is as large as its header says");
  fuzz::require(width * height <= kPixelLimit, "a picture has no more pixels than the limit");
  checkSquare(input);
  return {};
}
