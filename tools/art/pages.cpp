/*
 * Packs the frames of a sheet into pages, paints the pages and describes them as JSON. Positions
 * are found once, in points, and the painting multiplies them by the scale, so one description
 * serves every scale.
 */
#include "art/pages.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "art/codec.h"

namespace art {
namespace {

constexpr int kPageSide = 512;
constexpr int kPadding = 1;

// Fills a page from the top, putting each frame as high as it will go.
class Packer {
 public:
  // Tries each column as the left edge. A frame rests on the highest fill among the columns that
  // it covers, and the leftmost of equally high places wins. When it returns false nothing has
  // changed, so the caller can try another page.
  bool add(const Rendering& frame) {
    const int width = frame.painted.width + 2 * kPadding;
    const int height = frame.painted.height + 2 * kPadding;
    int left = 0;
    // Stays like this when the frame is wider than the page, and then the height test below turns
    // it down.
    int top = kPageSide;
    for (int x = 0; x + width <= kPageSide; ++x) {
      const int y = *std::max_element(filled_.begin() + x, filled_.begin() + x + width);
      if (y < top) std::tie(left, top) = std::tie(x, y);
    }
    if (top + height > kPageSide) return false;
    // Gaps under the frame count as filled from here on. After a first frame of 10 × 20 the
    // columns 0 to 11 are filled to 22, and a second one goes to column 12 at the top.
    std::fill_n(filled_.begin() + left, width, top + height);
    page_.frames.push_back({&frame, left + kPadding, top + kPadding});
    page_.width = std::max(page_.width, left + width);
    page_.height = std::max(page_.height, top + height);
    return true;
  }

  const Page& page() const { return page_; }

 private:
  // For each column, the first row that is free down to the bottom.
  std::vector<int> filled_ = std::vector<int>(kPageSide);
  Page page_;
};

std::string describeFrame(std::size_t page, const Placement& placement) {
  return fmt::format(R"({{"page": {}, "x": {}, "y": {}, {}}})", page, placement.x, placement.y,
                     describe(*placement.rendering));
}

}  // namespace

std::vector<Page> packPages(const std::string& sheet, std::vector<const Rendering*> frames) {
  // Wide things first, or a bar would bury the gaps between the small ones above it.
  std::ranges::stable_sort(frames, std::greater(), [](const Rendering* frame) {
    // Sorted downwards, so 200 × 10 comes before 100 × 300. Frames that tie keep the order they
    // came in.
    return std::pair(frame->painted.width > kPageSide / 4, frame->painted.height);
  });
  std::map<std::string, std::vector<Packer>> groups;
  for (const Rendering* frame : frames) {
    auto& packers = groups[frame->picture->page];
    if (std::ranges::any_of(packers, [&](Packer& packer) { return packer.add(*frame); })) continue;
    // An empty page takes at most 510 points each way, because of the padding on both sides.
    if (!packers.emplace_back().add(*frame)) throw std::runtime_error(frame->picture->name + " is larger than a page");
  }
  std::vector<Page> pages;
  for (const auto& [name, packers] : groups) {
    for (const Packer& packer : packers) {
      pages.push_back(packer.page());
      // The numbers run on through all groups: sheet.png, sheet-2.png, sheet-3.png.
      pages.back().file = pages.size() == 1 ? sheet + ".png" : fmt::format("{}-{}.png", sheet, pages.size());
    }
  }
  return pages;
}

Bitmap paintPage(const Page& page, int scale) {
  Bitmap bitmap(page.width * scale, page.height * scale);
  for (const Placement& frame : page.frames) {
    bitmap.pasteExtruded(decodePng(frame.rendering->png).shrunk(kFullScale / scale), frame.x * scale, frame.y * scale);
  }
  return bitmap;
}

std::string describeSheet(const std::vector<Page>& pages) {
  std::vector<std::string> files;
  std::map<std::string, std::string> byName;
  for (const Page& page : pages) {
    files.push_back(fmt::format(R"({{"file": {:?}, "sheetContentWidth": {}, "sheetContentHeight": {}}})",
                                std::filesystem::path(page.file).filename().string(), page.width, page.height));
    for (const Placement& frame : page.frames) {
      // The page was added just before, so page numbers start at 1, as do those in the frame
      // index. The map puts the frames in name order, whatever page they are on.
      byName[frame.rendering->picture->name] = describeFrame(files.size(), frame);
    }
  }
  std::vector<std::string> frames;
  std::vector<std::string> index;
  for (const auto& [name, frame] : byName) {
    frames.push_back(frame);
    index.push_back(fmt::format("{:?}: {}", name, frames.size()));
  }
  return fmt::format("{{\"sheet\": {{\"pages\": [\n{}],\n\"frames\": [\n{}]}},\n\"frameIndex\": {{\n{}}}}}\n",
                     fmt::join(files, ",\n"), fmt::join(frames, ",\n"), fmt::join(index, ",\n"));
}

}  // namespace art
