/*
 * Turns the elements that declare pictures into a sorted list of `Picture` values. Each
 * declaration is taken once for each set of variables that `copiesOf` gives and, if it is a clip,
 * once more for each frame. The `Library` lives only while this runs, and the pictures hold no
 * pointers into it.
 */
#include "art/sources.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "art/extract.h"

namespace art {
namespace {

constexpr const char* kDefaultSheet = "x-sprites";
constexpr const char* kDefaultMargin = "10";

// An attribute of the element or of the nearest one round it.
std::string inherited(Element element, const char* name, std::string_view otherwise) {
  // Ends above the root element, whose parent is the document and not an element.
  for (; element->type == XML_ELEMENT_NODE; element = element->parent) {
    if (const auto value = attribute(element, name)) return *value;
  }
  return std::string(otherwise);
}

Box boxOf(const Library& library, Element element, const Variables& variables) {
  const auto href = attribute(element, "href");
  // An element that refers to another has the box of that one, unless it gives its own. The first
  // character of the reference, the #, is cut off.
  if (href && !attribute(element, "data-box")) {
    return boxOf(library, library.find(substitute(*href, variables).substr(1), element), variables);
  }
  std::istringstream numbers(substitute(inherited(element, "data-box", ""), variables));
  Box box;
  numbers >> box.x >> box.y >> box.width >> box.height;
  // The size is read as integers, so "0 0 24 24.5" leaves ".5" unread and fails here, as does a
  // missing data-box.
  if (!numbers || !numbers.eof() || box.width <= 0 || box.height <= 0) {
    throw std::runtime_error("data-box must be \"x y width height\", with a size in whole points");
  }
  return box;
}

Picture pictureOf(const Library& library, Element element, const Variables& variables) {
  Picture picture{.box = boxOf(library, element, variables), .svg = extract(library, element, variables)};
  // A loose image keeps an empty sheet and a margin of 0, whatever the elements round it say.
  if (const auto image = attribute(element, "data-image")) {
    picture.name = substitute(*image, variables);
    return picture;
  }
  picture.name = substitute(attribute(element, "data-frame").value_or(""), variables);
  picture.sheet = inherited(element, "data-sheet", kDefaultSheet);
  picture.page = inherited(element, "data-page", "");
  picture.margin = std::stoi(inherited(element, "data-margin", kDefaultMargin));
  return picture;
}

void addPictures(std::vector<Picture>& pictures, const Library& library, Element element, Variables variables) {
  const auto clip = attribute(element, "data-clip");
  if (!clip) return pictures.push_back(pictureOf(library, element, variables));
  const int count = std::stoi(*clip);
  for (int frame = 0; frame < count; ++frame) {
    variables["frame"] = std::to_string(frame);
    // `t` reaches 1 on the last frame, while `loop` stops a step short so that the first frame can
    // follow: five frames end at 1 and 0.8. The inner max avoids dividing by zero for a single
    // frame.
    variables["t"] = std::to_string(frame / std::max(count - 1.0, 1.0));
    variables["loop"] = std::to_string(frame / static_cast<double>(count));
    pictures.push_back(pictureOf(library, element, variables));
    pictures.back().name += fmt::format("_{:03}", frame);
  }
}

}  // namespace

std::vector<Picture> readPictures(std::span<const std::filesystem::path> files) {
  const Library library(files);
  std::vector<Picture> pictures;
  for (const Element element : library.declarations()) {
    try {
      for (const Variables& variables : copiesOf(element, {})) addPictures(pictures, library, element, variables);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", textOf(element->doc->URL), element->line, error.what()));
    }
  }
  const auto identity = [](const Picture& picture) { return std::tie(picture.name, picture.sheet); };
  // Puts equal names side by side for the search below. The same name may be used in two sheets,
  // but not twice in one.
  std::ranges::sort(pictures, {}, identity);
  const auto twin = std::ranges::adjacent_find(pictures, {}, identity);
  if (twin != pictures.end()) throw std::runtime_error(twin->name + " is declared twice");
  return pictures;
}

}  // namespace art
