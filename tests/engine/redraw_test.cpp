#include <array>
#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "engine/redraw_canvas.h"

namespace engine {
namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 32;
constexpr std::uint64_t kBackground = 7;

struct Picture : platform::Texture {
  using Texture::Texture;
  Size size() const override { return {8, 8}; }
};

// One pixel a point. Each pixel keeps a digest of every triangle that covered its centre, in order, so it comes out the
// same only when the same triangles were drawn over it in the same order, as with blending.
class PixelCanvas : public platform::Canvas {
 public:
  using Pixels = std::vector<std::uint64_t>;

  Pixels window = Pixels(kWidth * kHeight, kBackground);
  bool keeps = true;
  bool losesKeptFrame = false;
  int pixelsDrawn = 0;

  // As the window does before each frame.
  void beginFrame() { std::ranges::fill(window, kBackground); }

  float pixelsPerPoint() const override { return 1; }
  std::shared_ptr<platform::Texture> loadTexture(const std::filesystem::path&) override { return nullptr; }
  Size measureText(std::string_view, platform::Font) override { return {}; }
  platform::RenderedText renderText(std::string_view, platform::Font, float) override { return {}; }

  void draw(const platform::Texture* texture, platform::Blend blend, std::span<const platform::Vertex> vertices,
            std::span<const int> indices) override {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      const std::array corners{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
      std::uint64_t digest = (texture ? texture->serial() : 0) * 31 + static_cast<std::uint64_t>(blend) * 7 + isSoft_;
      for (const auto& corner : corners) {
        digest = digest * 1'000'003 + static_cast<std::uint64_t>(corner.color.r * 3 + corner.color.a);
      }
      fill(corners, digest);
    }
  }

  void beginSoftLayer() override { isSoft_ = !isOpen_; }
  void endSoftLayer() override { isSoft_ = false; }

  platform::KeptFrame beginKeptFrame() override {
    if (!keeps) return platform::KeptFrame::None;
    const bool isLost = !kept_ || std::exchange(losesKeptFrame, false);
    if (isLost) kept_ = Pixels(kWidth * kHeight, 12345);
    isOpen_ = true;
    return isLost ? platform::KeptFrame::Lost : platform::KeptFrame::Held;
  }

  void redrawKeptFrame(const Rect& area) override {
    clip_ = area;
    forEachPixel([&](std::size_t pixel) { (*kept_)[pixel] = kBackground; });
  }

  void endKeptFrame() override {
    window = *kept_;
    isOpen_ = false;
    clip_.reset();
  }

 private:
  // The pixels that both `within` and the clip, if there is one, touch.
  void forEachPixel(const auto& visit, Rect within = {0, 0, kWidth, kHeight}) const {
    const Rect area = clip_ ? intersection(*clip_, within) : within;
    for (int y = std::max(0, static_cast<int>(std::floor(area.y)));
         y < std::min(kHeight, static_cast<int>(std::ceil(area.bottom()))); ++y) {
      for (int x = std::max(0, static_cast<int>(std::floor(area.x)));
           x < std::min(kWidth, static_cast<int>(std::ceil(area.right()))); ++x) {
        visit(static_cast<std::size_t>(y * kWidth + x));
      }
    }
  }

  void fill(const std::array<platform::Vertex, 3>& corners, std::uint64_t digest) {
    const auto side = [](Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    Pixels& pixels = isOpen_ ? *kept_ : window;
    forEachPixel(
        [&](std::size_t pixel) {
          const Point centre{static_cast<float>(pixel % kWidth) + 0.5F, static_cast<float>(pixel / kWidth) + 0.5F};
          const float a = side(corners[0].position, corners[1].position, centre);
          const float b = side(corners[1].position, corners[2].position, centre);
          const float c = side(corners[2].position, corners[0].position, centre);
          if ((a < 0 || b < 0 || c < 0) && (a > 0 || b > 0 || c > 0)) return;
          pixels[pixel] = pixels[pixel] * 1'099'511'628'211 ^ digest;
          ++pixelsDrawn;
        },
        bounds(corners));
  }

  static Rect bounds(const std::array<platform::Vertex, 3>& corners) {
    Rect area = Rect::around(corners[0].position, {});
    for (const auto& corner : corners) area = area.united(Rect::around(corner.position, {}));
    return area;
  }

  static Rect intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    return {left, top, std::min(a.right(), b.right()) - left, std::min(a.bottom(), b.bottom()) - top};
  }

  std::optional<Pixels> kept_;
  std::optional<Rect> clip_;
  bool isOpen_ = false;
  bool isSoft_ = false;
};

struct Shape {
  Rect area;
  int picture = 0;
  std::uint8_t shade = 255;
  bool isSoft = false;
};

// Draws the shapes as a painter would: one batch for a run that shares a picture.
void paint(const std::vector<Shape>& shapes, const std::array<std::optional<Picture>, 3>& pictures,
           platform::Canvas& canvas) {
  std::vector<platform::Vertex> vertices;
  std::vector<int> indices;
  const Shape* batch = nullptr;
  const auto flush = [&] {
    if (!batch) return;
    if (batch->isSoft) canvas.beginSoftLayer();
    canvas.draw(&*pictures[batch->picture], platform::Blend::Normal, vertices, indices);
    if (batch->isSoft) canvas.endSoftLayer();
    vertices.clear();
    indices.clear();
  };
  for (const Shape& shape : shapes) {
    if (batch && (batch->picture != shape.picture || batch->isSoft != shape.isSoft)) flush();
    batch = &shape;
    const int first = static_cast<int>(vertices.size());
    for (const Anchor corner : {kTopLeft, kTopRight, kBottomRight, kBottomLeft}) {
      vertices.push_back({shape.area.at(corner), {shape.shade, 0, 0, 200}, {corner.x, corner.y}});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  flush();
}

struct Setting {
  const char* name;
  bool keeps;
};

void PrintTo(const Setting& setting, std::ostream* out) {
  *out << setting.name;
}

class Redrawing : public testing::TestWithParam<Setting> {};

// A screen of a full-sized backdrop and small things over it, which now and then move, change, come and go, or all
// move at once. Every frame must come out as if it were drawn whole.
TEST_P(Redrawing, EveryFrameLooksAsIfDrawnWhole) {
  std::mt19937 chance(11);
  const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(chance); };
  std::uint64_t serials = 0;
  std::array<std::optional<Picture>, 3> pictures;
  for (auto& picture : pictures) picture.emplace(++serials);
  std::vector<Shape> shapes{{.area = {0, 0, kWidth, kHeight}, .shade = 40}};
  for (int i = 0; i < 8; ++i) {
    shapes.push_back(
        {.area = {static_cast<float>(pick(40)), static_cast<float>(pick(26)) + 0.4F, 5.3F, 4}, .picture = i % 3});
  }
  // A row whose gaps are narrower than a pixel, so that one shape's edge fills a pixel that its neighbour only touches.
  for (int i = 0; i < 8; ++i) {
    shapes.push_back({.area = {0.2F + 5.55F * static_cast<float>(i), 27.2F, 5.4F, 3}, .picture = i % 2});
  }

  PixelCanvas canvas;
  canvas.keeps = GetParam().keeps;
  PixelCanvas wholly;
  RedrawCanvas redraw(canvas, {0, 0, kWidth, kHeight});
  int calmFrames = 0;
  int redrawnInCalmFrames = 0;
  int calmInARow = 0;
  for (int frame = 0; frame < 400; ++frame) {
    for (Shape& each : shapes) each.isSoft = false;
    const auto shape = [&]() -> Shape& { return shapes[1 + static_cast<std::size_t>(pick(int(shapes.size()) - 1))]; };
    const int change = pick(24);
    if (change == 0) shape().area.y -= 0.3F;
    if (change == 1) shape().shade = static_cast<std::uint8_t>(pick(256));
    if (change == 2) shape().picture = pick(3);
    // A new picture where a freed one lay, and drawn just as before.
    if (change == 3) pictures[static_cast<std::size_t>(pick(3))].emplace(++serials);
    if (change == 4) shapes.insert(shapes.begin() + 1 + pick(int(shapes.size())), {.area = {10, 10, 3, 3}});
    if (change == 5 && shapes.size() > 2) shapes.erase(shapes.begin() + 1 + pick(int(shapes.size()) - 1));
    if (change == 6) shape().isSoft = true;
    if (change == 7) canvas.losesKeptFrame = true;
    if (change == 8) {
      for (Shape& each : shapes) each.area.x += 0.3F;
    }
    if (change == 9) shape().area.x += 20;

    canvas.beginFrame();
    paint(shapes, pictures, redraw);
    const int drawnBefore = canvas.pixelsDrawn;
    redraw.endFrame();
    wholly.beginFrame();
    paint(shapes, pictures, wholly);
    ASSERT_EQ(canvas.window, wholly.window) << "frame " << frame << ", change " << change;
    // After a frame that went straight on, the next goes straight on too, and the one after draws the kept frame whole.
    calmInARow = change >= 10 ? calmInARow + 1 : 0;
    if (calmInARow >= 3) {
      ++calmFrames;
      redrawnInCalmFrames += canvas.pixelsDrawn - drawnBefore;
    }
  }

  ASSERT_GT(calmFrames, 50);
  if (GetParam().keeps) {
    EXPECT_EQ(redrawnInCalmFrames, 0);
  } else {
    EXPECT_GT(redrawnInCalmFrames, calmFrames * kWidth * kHeight);
  }
}

INSTANTIATE_TEST_SUITE_P(Canvases, Redrawing,
                         testing::Values(Setting{"KeepingFrames", true}, Setting{"KeepingNone", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Like bubbles that rise all over the screen: far more things apart change than there may be patches, so patches are
// merged, and taken apart again as the things that they held move on.
TEST(Redraw, ManyThingsApartThatMoveAtOnceShareTheMostPatches) {
  std::mt19937 chance(5);
  const auto anywhere = [&](float below) { return std::uniform_real_distribution<float>(0, below)(chance); };
  std::array<std::optional<Picture>, 3> pictures;
  for (std::uint64_t i = 0; i < pictures.size(); ++i) pictures[i].emplace(i + 1);
  std::vector<Shape> shapes{{.area = {0, 0, kWidth, kHeight}, .shade = 40}};
  for (int i = 0; i < 150; ++i) {
    shapes.push_back({.area = {anywhere(kWidth), anywhere(kHeight), 0.4F, 0.4F}, .picture = 1 + i % 2});
  }
  PixelCanvas canvas;
  PixelCanvas wholly;
  RedrawCanvas redraw(canvas, {0, 0, kWidth, kHeight});
  float redrawn = 0;
  for (int frame = 0; frame < 60; ++frame) {
    for (std::size_t i = 1; i < shapes.size(); ++i) {
      Rect& area = shapes[i].area;
      area.y = area.y < 0 ? kHeight : area.y - 0.1F * static_cast<float>(1 + i % 3);
    }
    canvas.beginFrame();
    paint(shapes, pictures, redraw);
    redraw.endFrame();
    wholly.beginFrame();
    paint(shapes, pictures, wholly);
    ASSERT_EQ(canvas.window, wholly.window) << "frame " << frame;
    if (frame >= 3) redrawn += redraw.redrawnShare();
  }
  EXPECT_LT(redrawn / 57, 0.75F) << "drawn in patches, not straight on";
}

TEST(Redraw, ALittleChangeIsDrawnInPatchesAndMuchStraightOn) {
  std::array<std::optional<Picture>, 3> pictures;
  for (std::uint64_t i = 0; i < pictures.size(); ++i) pictures[i].emplace(i + 1);
  std::vector<Shape> shapes{{.area = {0, 0, kWidth, kHeight}}, {.area = {2, 2, 4, 4}}, {.area = {40, 20, 4, 4}}};
  PixelCanvas canvas;
  RedrawCanvas redraw(canvas, {0, 0, kWidth, kHeight});
  const auto show = [&] {
    paint(shapes, pictures, redraw);
    redraw.endFrame();
    return redraw.redrawnShare();
  };

  EXPECT_EQ(show(), 1) << "a first frame has nothing to keep";
  EXPECT_EQ(show(), 1) << "nor has one calm frame";
  EXPECT_EQ(show(), 1) << "so the next draws all of it on the kept frame";
  EXPECT_EQ(show(), 0);
  shapes[1].area.y += 1;
  shapes[2].area.y += 1;
  // Each square in a patch of its own: 4 by 5, twice.
  EXPECT_FLOAT_EQ(show(), 40.0F / (kWidth * kHeight));
  shapes[0].area.x += 1;
  EXPECT_EQ(show(), 1);
  EXPECT_EQ(show(), 1) << "one calm frame after a busy one goes straight on too";
}

}  // namespace
}  // namespace engine
