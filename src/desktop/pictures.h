#pragma once

#include <cstdint>
#include <filesystem>

#include "desktop/sdl.h"

namespace desktop {

// The most pixels that a picture may have. Its header is asked first, since a small file can unpack to gigabytes.
inline constexpr std::int64_t kTextureLimit = 4096 * 4096;
inline constexpr std::int64_t kPhotoLimit = 8192 * 6400;

struct Picture {
  enum class Fault { None, Unreadable, WrongKind, Damaged, TooLarge };

  // Null exactly when there is a fault.
  Surface surface;
  Fault fault = Fault::None;
  // How the camera was held, numbered as in Exif. The surface is as the file has it.
  int orientation = 1;
};

// Decodes a whole JPEG or PNG file.
Picture loadPicture(const std::filesystem::path& file, std::int64_t pixelLimit);

// The middle square, upright and `side` pixels wide, on white where the picture is transparent.
bool saveSquareJpeg(const std::filesystem::path& picture, int side, const std::filesystem::path& target);

}  // namespace desktop
