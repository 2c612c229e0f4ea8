#include "desktop/pictures.h"

#include <algorithm>
#include <vector>

#include <SDL_image.h>

#include "base/files.h"
#include "desktop/picture_headers.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Fault = Picture::Fault;

constexpr std::uintmax_t kMostBytes = 64 << 20;
constexpr int kJpegQuality = 90;

// Bytes past the end are left out.
std::int64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::int64_t value = 0;
  for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), count)) value = value << 8 | byte;
  return value;
}

Surface middleSquare(SDL_Surface& picture) {
  const int side = std::min(picture.w, picture.h);
  Surface square = newSurface(side, side);
  if (!square) return nullptr;
  SDL_FillRect(square.get(), nullptr, 0xFFFFFFFF);
  const SDL_Rect middle{(picture.w - side) / 2, (picture.h - side) / 2, side, side};
  return SDL_BlitSurface(&picture, &middle, square.get(), nullptr) == 0 ? std::move(square) : nullptr;
}

// By halves, since a linear filter that shrinks further skips pixels.
Surface resized(Surface square, int side) {
  while (square && square->w != side) {
    const int step = std::max(square->w / 2, side);
    Surface next = newSurface(step, step);
    if (!next || SDL_SoftStretchLinear(square.get(), nullptr, next.get(), nullptr) != 0) return nullptr;
    square = std::move(next);
  }
  return square;
}

void setUpright(SDL_Surface& square, int orientation) {
  const bool swapsAxes = orientation >= 5 && orientation <= 8;
  const bool mirrorsX = orientation == 2 || orientation == 3 || orientation == 7 || orientation == 8;
  const bool mirrorsY = orientation == 3 || orientation == 4 || orientation == 6 || orientation == 7;
  const int side = square.w;
  auto* pixels = static_cast<Uint32*>(square.pixels);
  const std::vector<Uint32> stored(pixels, pixels + side * side);
  for (int i = 0; i < side * side; ++i) {
    const int x = swapsAxes ? i / side : i % side;
    const int y = swapsAxes ? i % side : i / side;
    pixels[i] = stored[(mirrorsY ? side - 1 - y : y) * side + (mirrorsX ? side - 1 - x : x)];
  }
}

bool saveJpeg(SDL_Surface& picture, const fs::path& target) {
  std::string bytes(static_cast<std::size_t>(picture.pitch) * picture.h + 4096, '\0');
  const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
  if (IMG_SaveJPG_RW(&picture, stream.get(), SDL_FALSE, kJpegQuality) != 0) return false;
  bytes.resize(SDL_RWtell(stream.get()));
  return base::writeFile(target, bytes);
}

}  // namespace

// Each chunk gives its length, and must end within the file, up to the one that ends the picture: the decoder reads on
// past the end of the bytes as if they went on, and may then take the same stale chunk again and again.
Dimensions pngDimensions(std::string_view bytes) {
  if (bytes.find("IHDR") != 12) return {};
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::string_view type = bytes.substr(at + 4, 4);
    at += 12 + static_cast<std::size_t>(bigEndian(bytes, at, 4));
    if (at > bytes.size()) return {};
    if (type == "IEND") return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
  }
  return {};
}

// The markers are read as the decoder reads them, so that it finds the same frame: one without a length stands alone,
// and one that the decoder would pass over as stray bytes ends the search.
Dimensions jpegDimensions(std::string_view bytes) {
  Dimensions found;
  std::size_t at = 2;
  while (bigEndian(bytes, at, 1) == 0xFF) {
    const auto marker = bigEndian(bytes, at + 1, 1);
    const bool startsScan = marker == 0xDA;
    const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    const bool standsAlone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9);
    if (marker == 0x00) return {};
    if (startsScan) return bytes.find("\xFF\xD9", at) == std::string_view::npos ? Dimensions{} : found;
    if (startsFrame && found.width == 0) found = {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    at += marker == 0xFF ? 1 : standsAlone ? 2 : 2 + bigEndian(bytes, at + 2, 2);
  }
  return {};
}

int exifOrientation(std::string_view jpeg) {
  constexpr std::string_view kLabel("Exif\0\0", 6);
  constexpr int kOrientationTag = 0x112;
  constexpr std::int64_t kLastOrientation = 8;
  const std::size_t label = jpeg.find(kLabel);
  if (label == std::string_view::npos) return 1;
  const std::string_view tiff = jpeg.substr(label + kLabel.size());
  const auto number = [&](std::size_t at, std::size_t count) {
    std::string bytes(tiff.substr(std::min(at, tiff.size()), count));
    if (tiff.starts_with("II")) std::ranges::reverse(bytes);
    return bigEndian(bytes, 0, count);
  };
  const auto directory = number(4, 4);
  for (std::int64_t i = 0, count = number(directory, 2); i < count; ++i) {
    const auto entry = directory + 2 + 12 * i;
    // Bytes past the end are left out, so no entry from there on has the orientation's tag; a directory may claim
    // thousands of them.
    if (static_cast<std::size_t>(entry) + 2 > tiff.size()) break;
    if (number(entry, 2) != kOrientationTag) continue;
    // Another value says nothing that we know of.
    const auto orientation = number(entry + 8, 2);
    return orientation >= 1 && orientation <= kLastOrientation ? static_cast<int>(orientation) : 1;
  }
  return 1;
}

Picture decode(std::string_view bytes, std::int64_t pixelLimit) {
  const bool isPng = bytes.starts_with("\x89PNG");
  if (!isPng && !bytes.starts_with("\xFF\xD8\xFF")) return {.fault = Fault::WrongKind};
  const auto [width, height] = isPng ? pngDimensions(bytes) : jpegDimensions(bytes);
  if (width == 0 || height == 0) return {.fault = Fault::Damaged};
  if (width > pixelLimit / height) return {.fault = Fault::TooLarge};

  // As the kind that the header was read as: asked to guess, the loader may take the same bytes for another kind, of
  // another size.
  const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  Surface surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
  if (!surface) return {.fault = Fault::Damaged};
  return {.surface = std::move(surface), .orientation = isPng ? 1 : exifOrientation(bytes)};
}

Picture loadPicture(const fs::path& file, std::int64_t pixelLimit) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return {.fault = Fault::Unreadable};
  if (size > kMostBytes) return {.fault = Fault::TooLarge};
  const auto bytes = base::readFile(file);
  return bytes ? decode(*bytes, pixelLimit) : Picture{.fault = Fault::Unreadable};
}

bool saveSquareJpeg(const fs::path& picture, int side, const fs::path& target) {
  const Picture whole = loadPicture(picture, kPhotoLimit);
  if (!whole.surface || side <= 0) return false;
  const Surface square = resized(middleSquare(*whole.surface), side);
  if (!square) return false;
  setUpright(*square, whole.orientation);
  return saveJpeg(*square, target);
}

}  // namespace desktop
