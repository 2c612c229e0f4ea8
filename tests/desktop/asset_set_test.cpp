/*
 * Builds real picture sets with the art renderer and checks that a running game keeps the set it
 * started with while later builds replace it. Every build gets a folder of its own in the store,
 * and the program's `assets` is a link to the newest. An `AssetSet` settles on the linked folder
 * when it is made and protects it from the clean-up of later builds. The tests tell the builds
 * apart by the colour of the pixels and the width of the bar.
 */
#include "desktop/asset_set.h"

#include <cstdlib>
#include <optional>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "art/sets.h"
#include "base/files.h"
#include "desktop/pictures.h"
#include "engine/assets.h"
#include "support/fake_device.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A program's folder whose pictures are rebuilt, as the game's are, while it runs.
struct Rebuilt : testing::Test {
  // The fonts are not part of a build: `assets/fonts` in a set leads back to this folder, and
  // `sets` leaves it out.
  Rebuilt() { fs::create_directories(store / "fonts"); }

  // One square on a page of its own, and a bar of the given width on another, both of one colour.
  void build(std::string_view colour, int width) {
    const fs::path drawing = folder.path() / "art.svg";
    base::writeFile(drawing, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" data-margin="0">
  <rect data-frame="square" data-page="one" data-box="0 0 8 8" width="8" height="8" fill="{0}"/>
  <rect data-frame="bar" data-page="two" data-box="0 0 {1} 8" width="{1}" height="8" fill="{0}"/>
</svg>)",
                                         colour, width));
    // Runs the renderer as a process of its own. The quotes keep the shell from splitting a path
    // that has a space in it.
    const auto command =
        fmt::format("'{}' '{}' '{}' '{}' '{}'", BRAMBLIX_RENDER_ART, (folder.path() / "assets").string(),
                    store.string(), (folder.path() / "cache").string(), drawing.string());
    // A failed assertion leaves just this function; the test that called it goes on.
    ASSERT_EQ(std::system(command.c_str()), 0);
  }

  // The red, green and blue of the middle of a frame, as it is drawn from the page that it names.
  std::string colourOf(engine::Assets& assets, std::string_view frame) {
    const engine::Frame& drawn = assets.newImageSheet("x-sprites").frame(frame);
    // Cleared so that the last entry can only be the page that `textureOf` asks for now. If it
    // asks for none, there is nothing to sample and the text returned says so.
    canvas.loaded.clear();
    assets.textureOf(drawn);
    if (canvas.loaded.empty()) return "nothing loaded";
    const Surface page(SDL_ConvertSurfaceFormat(loadPicture(canvas.loaded.back(), kTextureLimit).surface.get(),
                                                SDL_PIXELFORMAT_RGBA32, 0));
    if (!page) return "no page";
    // `source` is in fractions of the page. A frame at 0 that is 0.25 wide, on a page of 32
    // pixels, is sampled at 0.125 * 32 = 4.
    const int x = static_cast<int>((drawn.source.x + drawn.source.width / 2) * static_cast<float>(page->w));
    const int y = static_cast<int>((drawn.source.y + drawn.source.height / 2) * static_cast<float>(page->h));
    // `pitch` is the length of a row in bytes and may include padding, so it can't be replaced by
    // the width times 4. In RGBA32 the bytes lie in the order red, green, blue, alpha.
    const auto* pixel = static_cast<const Uint8*>(page->pixels) + y * page->pitch + x * 4;
    return fmt::format("#{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2]);
  }

  engine::Assets assetsOf(const AssetSet& set) { return {canvas, {.folder = set.resources() / "assets"}}; }

  std::vector<fs::path> sets() const {
    std::vector<fs::path> found;
    // The order of a directory's entries is not specified, so the tests compare a list only where
    // one set is left.
    for (const auto& entry : fs::directory_iterator(store)) {
      if (entry.path().filename() != "fonts") found.push_back(entry.path());
    }
    return found;
  }

  // `store` is made from `folder`, so `folder` has to be declared first.
  base::TemporaryFolder folder;
  fs::path store = folder.path() / "store";
  support::FakeCanvas canvas;
};

TEST_F(Rebuilt, AGameDrawsFromTheSetThatItStartedWithAndANewGameFromTheNewOne) {
  build("red", 20);
  const AssetSet first(folder.path());
  engine::Assets old = assetsOf(first);
  EXPECT_EQ(colourOf(old, "square"), "#ff0000");

  // The bar's page is loaded only now, from a build that moved and painted everything anew.
  build("blue", 200);
  EXPECT_EQ(colourOf(old, "bar"), "#ff0000");
  // The table of frames is the old one as well: 20 wide, not the 200 of the blue build.
  EXPECT_EQ(old.newImageSheet("x-sprites").frame("bar").size.width, 20);

  const AssetSet second(folder.path());
  engine::Assets current = assetsOf(second);
  EXPECT_EQ(colourOf(current, "bar"), "#0000ff");
  EXPECT_EQ(fs::canonical(second.resources() / "assets/fonts"), fs::canonical(store / "fonts"));
}

TEST_F(Rebuilt, ASetGoesWithTheLastGameThatHoldsIt) {
  build("red", 20);
  auto held = std::make_optional<AssetSet>(folder.path());
  const fs::path old = held->resources();
  build("blue", 20);
  build("lime", 20);
  EXPECT_TRUE(fs::exists(old / "assets/frames.txt"));
  // Red is held and lime is the newest. Blue was neither once lime was out, so it is gone.
  EXPECT_EQ(sets().size(), 2U);

  held.reset();
  // The clean-up is looked for after another build, not at the moment of release.
  build("red", 20);
  EXPECT_FALSE(fs::exists(old));
  EXPECT_THAT(sets(), testing::ElementsAre(AssetSet(folder.path()).resources()));
}

TEST_F(Rebuilt, TwoBuildsAtOnceLeaveALinkToAWholeSet) {
  build("red", 20);
  // This build starts first and publishes last, with a whole build in between. The clean-up of the
  // blue build must leave the unfinished folder alone, though no link leads to it yet.
  art::SetFolders slower(folder.path() / "assets", store);
  const fs::path writing = slower.start();
  build("blue", 20);
  ASSERT_TRUE(fs::is_directory(writing));

  base::writeFile(writing / "frames.txt", "");
  slower.publish(writing);
  // `writing` is the `assets` folder inside the set, so its parent is the set itself. The last to
  // publish gets the link, and the blue set, which nobody holds, is removed.
  EXPECT_EQ(AssetSet(folder.path()).resources(), writing.parent_path());
  EXPECT_THAT(sets(), testing::ElementsAre(writing.parent_path()));
}

TEST(AssetSet, NeedsAnAssetFolder) {
  const base::TemporaryFolder folder;
  EXPECT_THROW(AssetSet{folder.path()}, std::runtime_error);
  // The link exists but its target does not, so finding the name alone is not enough.
  fs::create_directory_symlink("gone", folder.path() / "assets");
  EXPECT_THROW(AssetSet{folder.path()}, std::runtime_error);
}

}  // namespace
}  // namespace desktop
