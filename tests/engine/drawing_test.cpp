/*
 * Checks what the engine hands to the canvas, and where it breaks lines of text. The drawing tests
 * change a node or the canvas scale, draw the stage and measure the triangles or loaded files the
 * FakeCanvas recorded. The line breaking tests call breakLines with a predicate that says whether
 * a line fits, so they need no font.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/line_breaking.h"
#include "engine/shapes.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Drawing : public testing::Test {
 protected:
  // Clears the canvas, draws one frame and adds up half the cross product of two sides for each
  // three vertices. The absolute value lets mirrored triangles count as well; areas that overlap
  // count twice.
  float paintedArea() {
    canvas.clear();
    sandbox.stage().draw();
    float area = 0;
    for (std::size_t i = 0; i < canvas.triangles.size(); i += 3) {
      const Point a = canvas.triangles[i + 1].position - canvas.triangles[i].position;
      const Point b = canvas.triangles[i + 2].position - canvas.triangles[i].position;
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
  }

  support::Sandbox sandbox;
  support::FakeCanvas& canvas = sandbox.device.canvas;
};

TEST_F(Drawing, ClipsCutTrianglesWithoutEndingTheBatch) {
  auto& mirrored = sandbox.root().add<Group>();
  mirrored.scale.x = -1;
  // A radius of 10 turns the 20 by 20 area into a circle of about 314, and the plain square adds
  // 100. One batch shows that the clip cut the triangles themselves.
  mirrored.clip = {.area = {0, 0, 20, 20}, .cornerRadius = 10};
  mirrored.add<Rectangle>(Rect{-50, -50, 100, 100}, kWhite);
  sandbox.root().add<Rectangle>(Rect{100, 100, 10, 10}, kWhite);

  EXPECT_NEAR(paintedArea(), 314 + 100, 2);
  EXPECT_EQ(canvas.batches, 1);
}

TEST_F(Drawing, AHairlineIsAtLeastOnePixelThickAtEveryScale) {
  auto& hairline = sandbox.root().add<Rectangle>(Rect{10, 20, 200, 0.5}, kWhite);
  auto& upright = sandbox.root().add<Group>();
  // The upright is 2 wide, but scaled by 0.25 it is as thin as the hairline, 0.5. At scale 1 both
  // grow to a full pixel, 200 + 100 = 300; at scale 3 a pixel is thinner than they are, so they
  // keep 100 + 50 = 150.
  upright.scale.x = 0.25;
  upright.add<Rectangle>(Rect{0, 40, 2, 100}, kWhite);
  for (const float scale : {1.0F, 1.5F, 2.0F, 3.0F}) {
    canvas.scale = scale;
    const float pixel = 1 / scale;
    EXPECT_NEAR(paintedArea(), 200 * std::max(0.5F, pixel) + std::max(0.5F, pixel) * 100, 0.01) << scale;
  }
  // With the hairline gone, the first vertex belongs to the upright. Its middle is at 0.25 and it
  // is now 1 wide, so it starts at -0.25.
  hairline.remove();
  canvas.scale = 1;
  paintedArea();
  EXPECT_FLOAT_EQ(canvas.triangles.front().position.x, 0.25F - 0.5F) << "grows round its middle";
}

TEST_F(Drawing, ASectorShowsItsShareOfAnImage) {
  auto& image = sandbox.root().add<Image>(sandbox.ui().image("board.png"), Size{20, 20});
  // The image covers 400, so 90 degrees must paint 100 and 270 degrees 300, while 0 paints
  // nothing.
  for (const float to : {0.0F, 90.0F, 270.0F, 360.0F}) {
    image.sector = {0, to};
    EXPECT_NEAR(paintedArea(), 400 * to / 360, 0.1) << to;
  }
}

TEST_F(Drawing, TexturesLoadWhenDrawnFollowTheWindowAndGoWhenIdle) {
  auto& image = sandbox.root().add<Image>(sandbox.ui().image("board.png"));
  // Gives the last file loaded by one draw, or an empty string when the texture was already there.
  const auto drawAndTellLoads = [&] {
    canvas.loaded.clear();
    sandbox.stage().draw();
    return canvas.loaded.empty() ? "" : canvas.loaded.back().filename().string();
  };
  EXPECT_EQ(drawAndTellLoads(), "board@2x.png");
  canvas.scale = 3;
  // A scale between the two sizes takes the larger file.
  EXPECT_EQ(drawAndTellLoads(), "board@4x.png");

  sandbox.stage().assets().releaseIdleTextures();
  EXPECT_EQ(drawAndTellLoads(), "");
  image.isVisible = false;
  // The image was drawn since the last release, so this first call still keeps its texture. The
  // second finds it unused and lets it go, and the next draw has to load it again.
  sandbox.stage().assets().releaseIdleTextures();
  sandbox.stage().assets().releaseIdleTextures();
  image.isVisible = true;
  EXPECT_EQ(drawAndTellLoads(), "board@4x.png");
}

TEST_F(Drawing, AMissingFrameFailsATestButFallsBackForAPlayer) {
  const ImageSheet& sheet = sandbox.ui().sheetNew;
  EXPECT_THROW(sheet.frame("nonsense"), std::logic_error);
  // The same sheet now falls back to its first frame instead of throwing, and a missing image file
  // paints nothing.
  sandbox.device.system.tolerateMissing = true;
  EXPECT_EQ(sheet.frame("nonsense").name, sheet.framesStartingWith("").front().name);
  sandbox.root().add<Image>(sandbox.ui().image("nonsense.png"));
  EXPECT_EQ(paintedArea(), 0);
}

TEST(LineBreaking, BreaksBetweenWordsAndInsideLongOnes) {
  // Counts characters, not bytes: five é take ten bytes and still fit.
  const auto fits = [](std::string_view line) { return base::utf8Length(line) <= 5; };
  EXPECT_THAT(breakLines("ab cd  ef\n\nééééééé x", fits), ElementsAre("ab cd", "ef", "", "ééééé", "éé x"));
  EXPECT_THAT(breakLines("", fits), ElementsAre(""));
  // Even when nothing fits, each line takes one character, so the breaking comes to an end.
  EXPECT_THAT(breakLines("ab", [](std::string_view) { return false; }), ElementsAre("a", "b"));
  // A skin tone, a flag's two letters and a family joined by zero-width joiners each stay with their picture.
  const auto three = [](std::string_view line) { return base::utf8Length(line) <= 3; };
  // A thumb with its skin tone is 2 code points, so two of them are too long for 3. The flag with
  // its "a" and the joined family are exactly 3.
  EXPECT_THAT(breakLines("👍🏽👍🏽🇫🇷a👩‍👧", three),
              ElementsAre("👍🏽", "👍🏽", "🇫🇷a", "👩‍👧"));
}

TEST(LineBreaking, BreaksAnAddressOnlyAfterItsSeparatorsWhileItsPartsFit) {
  const auto fits = [](std::string_view line) { return base::utf8Length(line) <= 12; };
  EXPECT_THAT(breakLines("Go to https://a.example/users/reset?name=al&x=1 now", fits),
              ElementsAre("Go to", "https://", "a.example/", "users/reset?", "name=al&x=1", "now"));
  // "bramblix.example/" has 17 characters and no separator before its end, so it is cut after 12
  // like any long word.
  EXPECT_THAT(breakLines("https://bramblix.example/", fits), ElementsAre("https://", "bramblix.exa", "mple/"));

  // As a shared address carries the game's own in its query.
  const auto wider = [](std::string_view line) { return base::utf8Length(line) <= 20; };
  // Escaped separators count like plain ones, in either case of letters, and no escape is split.
  // "text=https%3A%2f%2F" has 19 characters, so the next part starts a new line.
  EXPECT_THAT(
      breakLines("https://a.example/tweet?text=https%3A%2f%2Fbramblix.example%2F%3Fname%3Dalice%26x%3D1", wider),
      ElementsAre("https://a.example/", "tweet?", "text=https%3A%2f%2F", "bramblix.example%2F", "%3Fname%3Dalice%26",
                  "x%3D1"));
  // The words of its message, a player's name among them, keep whole.
  EXPECT_THAT(breakLines("tweet?text=Can%20you%20beat%20Ali%F0%9F%99%82.%20https%3A%2F%2F", wider),
              ElementsAre("tweet?text=Can%20", "you%20beat%20", "Ali%F0%9F%99%82.%20", "https%3A%2F%2F"));
}

}  // namespace
}  // namespace engine
