#pragma once

#include <cstdint>
#include <vector>

#include "engine/types.h"

namespace engine {

// Stands between the stages and the platform's canvas. It holds what a frame draws until the frame ends, compares that
// with the frame before to the vertex, and then draws afresh only the parts of the screen that differ, on the
// canvas's kept frame: an idle screen whose bubbles rise costs the bubbles, not the screen. A frame that changes much
// of the screen, or draws soft light, goes straight on as it was drawn, and costs what it did before.
class RedrawCanvas : public platform::Canvas {
 public:
  // `screen` is the visible screen in content coordinates.
  RedrawCanvas(platform::Canvas& canvas, Rect screen) : canvas_(canvas), screen_(screen) {}

  float pixelsPerPoint() const override { return canvas_.pixelsPerPoint(); }
  std::shared_ptr<platform::Texture> loadTexture(const std::filesystem::path& file) override {
    return canvas_.loadTexture(file);
  }
  Size measureText(std::string_view line, platform::Font font) override { return canvas_.measureText(line, font); }
  platform::RenderedText renderText(std::string_view line, platform::Font font, float pixelsPerPoint) override {
    return canvas_.renderText(line, font, pixelsPerPoint);
  }

  void draw(const platform::Texture* texture, platform::Blend blend, std::span<const platform::Vertex> vertices,
            std::span<const int> indices) override;
  void beginSoftLayer() override { isSoft_ = true; }
  void endSoftLayer() override { isSoft_ = false; }

  // Puts what was drawn since the last call on the platform's canvas. Textures drawn meanwhile must live until then.
  void endFrame();

  // Of the last frame, for those who measure: the share of the screen drawn afresh, or 1 when it went straight on.
  float redrawnShare() const { return redrawnShare_; }

 private:
  struct Batch {
    const platform::Texture* texture = nullptr;
    std::uint64_t serial = 0;
    platform::Blend blend = platform::Blend::Normal;
    bool isSoft = false;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;

    std::size_t triangles() const { return indexCount / 3; }
    bool isLike(const Batch& other) const;
  };

  // Batches as the painter gave them, back to front.
  struct Frame {
    std::vector<Batch> batches;
    std::vector<platform::Vertex> vertices;
    std::vector<int> indices;
    bool drawsSoftLight = false;

    const platform::Vertex& corner(const Batch& batch, std::size_t triangle, int which) const;
    Rect boundsOf(const Batch& batch, std::size_t triangle) const;
    void clear();
  };

  class Patches;

  bool findChanges(Patches& changed) const;
  bool compare(const Batch& was, const Batch& now, Patches& changed) const;
  bool addAll(const Frame& frame, const Batch& batch, std::size_t from, std::size_t to, Patches& changed) const;
  bool isSameTriangle(const Batch& was, std::size_t wasTriangle, const Batch& now, std::size_t nowTriangle) const;

  void drawStraight(const Frame& frame);
  void findBounds(const Frame& frame);
  void drawInside(const Frame& frame, const Rect& area);

  platform::Canvas& canvas_;
  Rect screen_;
  Frame drawing_;
  Frame shown_;
  // Whether the canvas's kept frame holds the shown frame.
  bool isKept_ = false;
  // Whether the last frame changed little, though it went straight on.
  bool wasCalm_ = false;
  bool isSoft_ = false;
  float redrawnShare_ = 1;
  std::vector<platform::Vertex> cutVertices_;
  std::vector<int> cutIndices_;
  // Where each vertex of a batch went among the cut ones, or -1.
  std::vector<int> cutPlaces_;
  // Of each triangle of the frame being drawn in patches, in order.
  std::vector<Rect> bounds_;
};

}  // namespace engine
