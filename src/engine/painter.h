#pragma once

#include <span>
#include <vector>

#include "engine/assets.h"
#include "engine/types.h"

namespace engine {

// Turns what nodes paint into as few batches of triangles as it can. Clipping cuts the triangles themselves, so it
// never ends a batch.
class Painter {
 public:
  // A pixel begins at `screenOrigin`.
  Painter(platform::Canvas& canvas, const Assets& assets, Point screenOrigin)
      : canvas_(canvas), assets_(assets), screenOrigin_(screenOrigin) {}

  // While one of these lasts, drawing takes place in `transform`'s coordinates and at `alpha`, on top of those before
  // it. Clips set meanwhile end with it.
  class Layer {
   public:
    Layer(Painter& painter, const Transform& transform, float alpha = 1);
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

   private:
    Painter& painter_;
    Transform transform_;
    float alpha_;
    std::size_t edges_;
  };

  void clipTo(const Rect& area, float cornerRadius = 0);

  // Keeps what lies to the right of the line, seen from `from` towards `to`.
  void clipToRightOf(Point from, Point to);

  // However thin, at least a pixel high and wide, so that every hairline shows at every scale.
  void fill(const Rect& area, const Paint& paint, float cornerRadius = 0);

  // Stretches the frame's layout box over `box`.
  void draw(const Frame& frame, const Rect& box, Color tint = kWhite, platform::Blend blend = platform::Blend::Normal);

  // `box` is the line's measured box. Upright text is moved onto whole pixels, which keeps it sharp. Glyphs with
  // colours of their own keep them, unless `inOneColour`.
  void drawText(const platform::RenderedText& text, const Rect& box, const Paint& paint, bool inOneColour = false);

  // Of the current layer.
  float pixelsPerPoint() const;

  void flush();

  // What is drawn between the two goes to the canvas's soft layer.
  void beginSoftLayer();
  void endSoftLayer();

 private:
  using Vertex = platform::Vertex;

  struct Edge {
    Point point;
    Point inwards;
  };

  Point toPixelGrid(Point point) const;
  Rect atLeastOnePixel(const Rect& area) const;
  void fillRounded(const Rect& area, const Paint& paint, float radius);
  void addQuad(const Rect& area, const Rect& source, const Paint& paint);
  void addPolygon(std::span<const Vertex> corners);
  void cutAt(const Edge& edge);
  void use(const platform::Texture* texture, platform::Blend blend);

  platform::Canvas& canvas_;
  const Assets& assets_;
  Point screenOrigin_;
  Transform transform_;
  float alpha_ = 1;
  std::vector<Edge> edges_;

  const platform::Texture* texture_ = nullptr;
  platform::Blend blend_ = platform::Blend::Normal;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Vertex> polygon_;
  std::vector<Vertex> scratch_;
};

}  // namespace engine
