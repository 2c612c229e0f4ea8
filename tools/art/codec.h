#pragma once

#include <string>
#include <string_view>

#include "art/bitmap.h"

namespace art {

enum class Format { Png, Jpeg };

// These throw what the libraries behind them report.
std::string encode(const Bitmap& bitmap, Format format);
Bitmap decodePng(std::string_view bytes);
Bitmap rasterise(std::string_view svg, int width, int height);

}  // namespace art
