// render_art ASSETS STORE CACHE_FOLDER DRAWING.svg...
#include <atomic>
#include <future>
#include <map>
#include <thread>

#include <fmt/format.h>

#include "art/codec.h"
#include "art/pages.h"
#include "art/sets.h"

namespace art {
namespace {

namespace fs = std::filesystem;

// A file that is written at every scale.
struct Texture {
  fs::path file;
  // Everything that the painted pixels depend on, as it becomes part of the cache key.
  std::string recipe;
  std::function<Bitmap(int scale)> paint;
};

// Calls `work` once for each index below `count`, from several threads, so calls must not touch
// each other's data. The shared counter hands out the indexes, and a slow one holds up only its
// own thread.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency may return 0 when it does not know.
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < count; i = next++) work(i);
    });
  }
  // Passes on an exception from a worker. The futures of std::async wait in their destructors, so
  // the other threads end before `next` goes away.
  for (auto& worker : workers) worker.get();
}

// Refers to the rendering rather than copying it, so that must stay in place until the texture is
// written.
Texture textureOf(const Rendering& image) {
  return {fs::path("images") / image.picture->name, image.png,
          [&image](int scale) { return decodePng(image.png).shrunk(kFullScale / scale); }};
}

Texture textureOf(const Page& page) {
  std::string recipe;
  for (const Placement& frame : page.frames) recipe += fmt::format("{} {} ", frame.x, frame.y) + frame.rendering->png;
  // The page is copied into the function, because the vector that it comes from ends before the
  // textures are written. Its frames still point at the renderings.
  return {page.file, recipe, [page](int scale) { return paintPage(page, scale); }};
}

void writeTexture(const Texture& texture, const fs::path& folder, const Cache& cache) {
  const std::string extension = texture.file.extension();
  for (const int scale : {1, 2, 4}) {
    const std::string ending = scale == 1 ? extension : fmt::format("@{}x{}", scale, extension);
    // The ending keeps the scales and formats apart in the cache, since the recipe is the same for
    // all of them.
    const std::string bytes = cache.fetch(ending + texture.recipe, [&] {
      Bitmap bitmap = texture.paint(scale);
      bitmap.bleed();
      return encode(bitmap, extension == ".jpg" ? Format::Jpeg : Format::Png);
    });
    writeFile((folder / texture.file).replace_extension().concat(ending), bytes);
  }
}

std::string describeImages(std::span<const Rendering> renderings) {
  std::vector<std::string> entries;
  for (const Rendering& image : renderings) {
    if (image.picture->sheet.empty()) {
      entries.push_back(fmt::format("{:?}: {{{}}}", image.picture->name, describe(image)));
    }
  }
  return fmt::format("{{\n{}\n}}\n", fmt::join(entries, ",\n"));
}

std::string listSizes(std::span<const Picture> pictures) {
  std::string list;
  for (const Picture& picture : pictures) {
    list += fmt::format("{} {} × {}\n", picture.name, picture.box.width, picture.box.height);
  }
  return list;
}

void build(const fs::path& folder, const Cache& cache, std::span<const fs::path> files) {
  const std::vector<Picture> pictures = readPictures(files);
  // Has its full size from the start, so each thread fills a slot of its own, and the pointers
  // taken to the elements below stay valid.
  std::vector<Rendering> renderings(pictures.size());
  inParallel(pictures.size(), [&](std::size_t i) { renderings[i] = render(pictures[i], cache); });

  std::vector<Texture> textures;
  std::map<std::string, std::vector<const Rendering*>> sheets;
  for (const Rendering& rendering : renderings) {
    if (rendering.picture->sheet.empty()) {
      textures.push_back(textureOf(rendering));
    } else {
      sheets[rendering.picture->sheet].push_back(&rendering);
    }
  }
  for (const auto& [sheet, frames] : sheets) {
    // Packing waits until all frames are drawn, as it goes by their painted sizes.
    const std::vector<Page> pages = packPages(sheet, frames);
    for (const Page& page : pages) textures.push_back(textureOf(page));
    writeFile(folder / (sheet + ".json"), describeSheet(pages));
  }
  inParallel(textures.size(), [&](std::size_t i) { writeTexture(textures[i], folder, cache); });
  writeFile(folder / "images.json", describeImages(renderings));
  // The build takes this file as the sign that all the others are there.
  writeFile(folder / "frames.txt", listSizes(pictures));
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
  try {
    const std::vector<std::filesystem::path> paths(argv + 1, argv + argc);
    if (paths.size() < 4) throw std::runtime_error("usage: render_art ASSETS STORE CACHE_FOLDER DRAWING.svg...");
    // Must live until the end of the build, since it holds the lock on the new set.
    art::SetFolders sets(paths[0], paths[1]);
    const std::filesystem::path set = sets.start();
    art::build(set, art::Cache(paths[2]), std::span(paths).subspan(3));
    // Reached only when the whole build went well. An exception before it leaves the link on the
    // older set.
    sets.publish(set);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
