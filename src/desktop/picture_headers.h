#pragma once

#include <cstdint>
#include <string_view>

#include "desktop/pictures.h"

// What a picture file's header says of it, read before anything is unpacked.
namespace desktop {

struct Dimensions {
  std::int64_t width = 0;
  std::int64_t height = 0;
};

// Empty also for a file whose chunks do not all end within it, up to the last.
Dimensions pngDimensions(std::string_view bytes);

// Empty also for a file that was cut short, which the decoder would fill up with grey.
Dimensions jpegDimensions(std::string_view bytes);

// How the camera was held, 1 to 8 as in Exif; 1 where the file does not say.
int exifOrientation(std::string_view jpeg);

// A whole JPEG or PNG file in memory.
Picture decode(std::string_view bytes, std::int64_t pixelLimit);

}  // namespace desktop
