#pragma once

#include <string>
#include <vector>

#include "art/render.h"

namespace art {

struct Placement {
  const Rendering* rendering = nullptr;
  int x = 0;
  int y = 0;
};

// One texture of a sheet, measured in points.
struct Page {
  std::string file;
  int width = 0;
  int height = 0;
  std::vector<Placement> frames;
};

std::vector<Page> packPages(const std::string& sheet, std::vector<const Rendering*> frames);

// With `scale` pixels to a point.
Bitmap paintPage(const Page& page, int scale);

// The JSON that tells the game where the frames are.
std::string describeSheet(const std::vector<Page>& pages);

}  // namespace art
