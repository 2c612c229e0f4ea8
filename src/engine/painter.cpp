/*
 * Turns rectangles, pictures and text into triangles and sends them to the canvas in batches.
 * Shapes end up in addPolygon, which applies the current transform and alpha, cuts the polygon at
 * every clip edge and queues what is left. The queue shares one texture and blend, so `use` has to
 * be called before a shape's polygons are added; it flushes when either changes. A Layer saves the
 * transform, the alpha and the number of clip edges, and puts them back when it goes out of scope,
 * so layers must end in the reverse of the order they began.
 */
#include "engine/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

using platform::Blend;
using platform::Vertex;

float dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}

// Colour and texture place are blended along with the position, so a cut does not shift the
// gradient or the picture.
Vertex between(const Vertex& a, const Vertex& b, float share) {
  return {a.position + (b.position - a.position) * share, mix(a.color, b.color, share), a.uv + (b.uv - a.uv) * share};
}

struct OutlinePoint {
  Point point;
  Point outwards;
};

// Clockwise round a rectangle with rounded corners.
std::vector<OutlinePoint> roundedOutline(const Rect& area, float wantedRadius) {
  constexpr int kStepsPerCorner = 8;
  // No corner may take more than half a side: a radius of 30 on a 100 by 20 area becomes 10.
  const float radius = std::min({wantedRadius, area.width / 2, area.height / 2});
  const Rect centers = area.grownBy(-radius);
  std::vector<OutlinePoint> outline;
  float angle = 0;
  for (const Anchor corner : {kTopRight, kBottomRight, kBottomLeft, kTopLeft}) {
    // Both ends of the quarter turn are included, giving 9 points a corner, and the straight sides
    // run from one corner's last point to the next one's first.
    for (int step = 0; step <= kStepsPerCorner; ++step) {
      const Point outwards =
          Transform::of({}, angle + 90.0F * static_cast<float>(step) / kStepsPerCorner).apply(Point{0, -1});
      outline.push_back({centers.at(corner) + outwards * radius, outwards});
    }
    angle += 90;
  }
  return outline;
}

}  // namespace

Painter::Layer::Layer(Painter& painter, const Transform& transform, float alpha)
    : painter_(painter), transform_(painter.transform_), alpha_(painter.alpha_), edges_(painter.edges_.size()) {
  painter.transform_ = transform_ * transform;
  painter.alpha_ *= std::clamp(alpha, 0.0F, 1.0F);
}

Painter::Layer::~Layer() {
  painter_.transform_ = transform_;
  painter_.alpha_ = alpha_;
  // Drops the edges added since the layer began, so a clip lasts no longer than its layer.
  painter_.edges_.resize(edges_);
}

void Painter::clipTo(const Rect& area, float cornerRadius) {
  const auto keepInside = [this](Point point, Point outwards) {
    // A quarter turn of the outward direction gives an edge with the inside on its right: at the
    // top, {0, -1} becomes {1, 0}, and what lies below is kept.
    clipToRightOf(point, point + Point{-outwards.y, outwards.x});
  };
  if (cornerRadius > 0) {
    // Each outline point adds its own edge, and what lies inside all of them is the rounded shape.
    for (const auto& [point, outwards] : roundedOutline(area, cornerRadius)) keepInside(point, outwards);
    return;
  }
  keepInside(area.at(kTop), {0, -1});
  keepInside(area.at(kRight), {1, 0});
  keepInside(area.at(kBottom), {0, 1});
  keepInside(area.at(kLeft), {-1, 0});
}

void Painter::clipToRightOf(Point from, Point to) {
  const Point start = transform_.apply(from);
  const Point along = transform_.xAxis * (to.x - from.x) + transform_.yAxis * (to.y - from.y);
  // A mirroring transform swaps left and right, so the inward direction is turned round to keep
  // the same side. The edge is stored already transformed, and later layers do not move it.
  const bool mirrored = transform_.xAxis.x * transform_.yAxis.y < transform_.xAxis.y * transform_.yAxis.x;
  edges_.push_back({start, Point{-along.y, along.x} * (mirrored ? -1.0F : 1.0F)});
}

void Painter::fill(const Rect& wantedArea, const Paint& paint, float cornerRadius) {
  // Empty areas are turned away before the widening below, which would make them a pixel across.
  if ((paint.top.a == 0 && paint.bottom.a == 0) || wantedArea.width <= 0 || wantedArea.height <= 0) return;
  const Rect area = atLeastOnePixel(wantedArea);
  use(nullptr, Blend::Normal);
  if (cornerRadius > 0) return fillRounded(area, paint, cornerRadius);
  addQuad(area, {}, paint);
}

// A pixel is filled when its centre is covered, so a shape thinner than a pixel may fill none. One at least a pixel
// across covers a centre wherever it lies, and grows round its own middle so as not to shift.
Rect Painter::atLeastOnePixel(const Rect& area) const {
  const float scale = canvas_.pixelsPerPoint();
  const auto atLeast = [](float length, float pixelsPerPoint) {
    return pixelsPerPoint > 0 ? std::max(length, 1 / pixelsPerPoint) : length;
  };
  // Each axis has its own scale. At 2 pixels a point with no other scaling, a height of 0.2
  // becomes 0.5; an axis squashed to nothing keeps its length, which avoids dividing by zero.
  const Size size{atLeast(area.width, scale * std::hypot(transform_.xAxis.x, transform_.xAxis.y)),
                  atLeast(area.height, scale * std::hypot(transform_.yAxis.x, transform_.yAxis.y))};
  return Rect::around(area.center(), size, kCenter);
}

// A fringe one pixel wide, fading outwards, smooths the curves.
void Painter::fillRounded(const Rect& area, const Paint& paint, float radius) {
  if (pixelsPerPoint() <= 0) return;
  const float halfPixel = 0.5F / pixelsPerPoint();
  std::vector<Vertex> inner;
  std::vector<Vertex> outer;
  for (const auto& [point, outwards] : roundedOutline(area, radius)) {
    const Color color = paint.at(std::clamp((point.y - area.y) / area.height, 0.0F, 1.0F));
    inner.push_back({point - outwards * halfPixel, color});
    // Keeps the inner colour and drops only its alpha, so the fringe fades without changing hue.
    outer.push_back({point + outwards * halfPixel, {color.r, color.g, color.b, 0}});
  }
  addPolygon(inner);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const std::size_t next = (i + 1) % inner.size();
    addPolygon(std::array{inner[i], outer[i], outer[next], inner[next]});
  }
}

void Painter::draw(const Frame& frame, const Rect& box, Color tint, Blend blend) {
  if (box.width <= 0 || box.height <= 0) return;
  const platform::Texture* texture = assets_.textureOf(frame);
  if (!texture) return;
  use(texture, blend);
  addQuad(paintedArea(frame, box), frame.source, tint);
}

void Painter::drawText(const platform::RenderedText& text, const Rect& box, const Paint& paint, bool inOneColour) {
  const Point topLeft = toPixelGrid(box.at(kTopLeft) + text.area.at(kTopLeft));
  const Rect area = Rect::around(topLeft, text.area.size(), kTopLeft);
  use(text.texture.get(), Blend::Normal);

  // With a colour layer the texture holds two layers, one above the other, and each takes half of
  // its height.
  const float layerHeight = text.hasColourLayer ? 0.5F : 1;
  const auto addBand = [&](float layerTop, float from, float to, const Paint& bandPaint) {
    addQuad({area.x, area.y + area.height * from, area.width, area.height * (to - from)},
            {0, layerTop + from * layerHeight, 1, (to - from) * layerHeight}, bandPaint);
  };
  // A gradient runs over the capitals, which fill only the middle of a line's box.
  const auto shareAt = [&](float shareOfBox) {
    // Converts a share of the box to a share of the text's area. With a box 40 high and an area 50
    // high that starts at -5, 0.22 gives (8.8 + 5) / 50 = 0.276.
    return std::clamp((box.height * shareOfBox - text.area.y) / area.height, 0.0F, 1.0F);
  };
  const auto addLayer = [&](float layerTop, const Paint& layerPaint) {
    // One quad can only blend evenly from top to bottom, so a gradient takes three: flat top
    // colour, blend, flat bottom colour.
    if (layerPaint.top == layerPaint.bottom) return addBand(layerTop, 0, 1, layerPaint);
    addBand(layerTop, 0, shareAt(0.22F), layerPaint.top);
    addBand(layerTop, shareAt(0.22F), shareAt(0.8F), layerPaint);
    addBand(layerTop, shareAt(0.8F), 1, layerPaint.bottom);
  };

  addLayer(0, paint);
  if (!text.hasColourLayer) return;
  // White with the paint's alpha lets the second layer fade with the text without taking on its
  // colour.
  const auto seeThrough = [](Color color) { return Color{255, 255, 255, color.a}; };
  addLayer(0.5F, inOneColour ? paint : Paint{seeThrough(paint.top), seeThrough(paint.bottom)});
}

Point Painter::toPixelGrid(Point point) const {
  // Without rotation or scaling, a shift on the screen is the same shift here, so the correction
  // can be added to the point. At 2 pixels a point, 10.3 from the origin is 20.6 pixels, rounds to
  // 21 and moves by 0.2.
  if (transform_.xAxis != Point{1, 0} || transform_.yAxis != Point{0, 1}) return point;
  const float scale = canvas_.pixelsPerPoint();
  const Point pixels = (transform_.apply(point) - screenOrigin_) * scale;
  return point + (Point{std::round(pixels.x), std::round(pixels.y)} - pixels) * (1 / scale);
}

float Painter::pixelsPerPoint() const {
  return canvas_.pixelsPerPoint() * std::hypot(transform_.yAxis.x, transform_.yAxis.y);
}

void Painter::addQuad(const Rect& area, const Rect& source, const Paint& paint) {
  const auto corner = [&](Anchor anchor, Color color) { return Vertex{area.at(anchor), color, source.at(anchor)}; };
  addPolygon(std::array{corner(kTopLeft, paint.top), corner(kTopRight, paint.top), corner(kBottomRight, paint.bottom),
                        corner(kBottomLeft, paint.bottom)});
}

void Painter::addPolygon(std::span<const Vertex> corners) {
  polygon_.assign(corners.begin(), corners.end());
  for (Vertex& vertex : polygon_) {
    vertex.position = transform_.apply(vertex.position);
    vertex.color.a = static_cast<std::uint8_t>(std::lround(static_cast<float>(vertex.color.a) * alpha_));
  }
  // Comes after the transform, because the edges are in transformed coordinates too.
  for (const Edge& edge : edges_) cutAt(edge);

  const int first = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), polygon_.begin(), polygon_.end());
  // A fan from the first corner, which needs a convex polygon; cutting along a line keeps it so. A
  // quad gives 0, 1, 2 and 0, 2, 3, and a polygon cut away entirely gives nothing.
  for (int i = 2; i < static_cast<int>(polygon_.size()); ++i) {
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  }
}

// Sutherland and Hodgman's step.
void Painter::cutAt(const Edge& edge) {
  scratch_.clear();
  for (std::size_t i = 0; i < polygon_.size(); ++i) {
    const Vertex& here = polygon_[i];
    const Vertex& next = polygon_[(i + 1) % polygon_.size()];
    const float depthHere = dot(here.position - edge.point, edge.inwards);
    const float depthNext = dot(next.position - edge.point, edge.inwards);
    if (depthHere >= 0) scratch_.push_back(here);
    if ((depthHere >= 0) != (depthNext >= 0)) {
      // The depths lie on different sides of the edge, so the divisor is not zero: 3 and -1 give
      // 0.75. Their common scale cancels out, so `inwards` need not have length 1.
      scratch_.push_back(between(here, next, depthHere / (depthHere - depthNext)));
    }
  }
  std::swap(polygon_, scratch_);
}

void Painter::use(const platform::Texture* texture, Blend blend) {
  // Flushes before the new values are stored, since the queued triangles belong to the old ones.
  if (texture != texture_ || blend != blend_) flush();
  texture_ = texture;
  blend_ = blend;
}

void Painter::beginSoftLayer() {
  // What is queued so far belongs outside the layer, so it is drawn before the layer opens.
  flush();
  canvas_.beginSoftLayer();
}

void Painter::endSoftLayer() {
  flush();
  canvas_.endSoftLayer();
}

void Painter::flush() {
  if (!indices_.empty()) canvas_.draw(texture_, blend_, vertices_, indices_);
  // Both lists are emptied together, since indices count from the start of the vertices.
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
