#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace art {

struct Box {
  double x = 0;
  double y = 0;
  int width = 0;
  int height = 0;
};

// A frame of a sheet, or a loose image.
struct Picture {
  std::string name;
  // Empty for a loose image.
  std::string sheet;
  // Frames of one page name are packed together.
  std::string page;
  // What the game lays out, in points.
  Box box;
  // How far shadows and glows may hang over the box.
  int margin = 0;
  // A document of its own that holds only what this picture uses.
  std::string svg;
};

// Every picture that the files declare, in name order. Throws on a mistake in them.
std::vector<Picture> readPictures(std::span<const std::filesystem::path> files);

}  // namespace art
