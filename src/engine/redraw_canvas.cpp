#include "engine/redraw_canvas.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace engine {
namespace {

// A few patches keep apart the things that move in different places, such as bubbles, without a patch for each.
constexpr std::size_t kMostPatches = 64;

// Beyond this share of the screen, drawing it all straight on costs less than drawing the patches and laying the kept
// frame on the window.
constexpr float kMostRedrawnShare = 0.75F;

float areaOf(const Rect& area) {
  return area.width * area.height;
}

Rect intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.x, b.x);
  const float top = std::max(a.y, b.y);
  return {left, top, std::max(std::min(a.right(), b.right()) - left, 0.0F),
          std::max(std::min(a.bottom(), b.bottom()) - top, 0.0F)};
}

bool overlap(const Rect& a, const Rect& b) {
  return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

bool holds(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.at(kTopLeft)) && outer.contains(inner.at(kBottomRight));
}

bool isSameVertex(const platform::Vertex& a, const platform::Vertex& b) {
  return a.position == b.position && a.color == b.color && a.uv == b.uv;
}

}  // namespace

// The parts of the screen to draw afresh. They may overlap, which costs the overlap twice but changes nothing seen:
// each is painted bare and drawn whole again. Merging two that overlap would take in the corners of their union.
class RedrawCanvas::Patches {
 public:
  explicit Patches(Rect screen) : screen_(screen) {}

  // False once they cover so much of the screen that it is better drawn straight on.
  bool add(const Rect& wanted) {
    Rect area = intersection(wanted, screen_);
    if (area.width <= 0 || area.height <= 0) return isFew();
    // As a quad's second triangle does, much of what a frame changes lies within a patch that it has already. Taking
    // that patch out and in again would change nothing but cost a new partner for each patch whose partner it was.
    if (std::ranges::any_of(areas_, [&](const Rect& held) { return holds(held, area); })) return isFew();
    for (std::size_t next = 0; next < areas_.size();) {
      if (costsNoMoreTogether(areas_[next], area)) {
        area = area.united(areas_[next]);
        remove(next);
        next = 0;
      } else {
        ++next;
      }
    }
    insert(area);
    if (areas_.size() > kMostPatches) mergeCheapestPair();
    return isFew();
  }

  void coverAll() {
    areas_ = {screen_};
    partners_ = {{}};
  }

  const std::vector<Rect>& areas() const { return areas_; }

  // Overlaps counted twice, as they are drawn.
  float share() const {
    const float covered = std::accumulate(areas_.begin(), areas_.end(), 0.0F,
                                          [](float sum, const Rect& area) { return sum + areaOf(area); });
    return areaOf(screen_) > 0 ? covered / areaOf(screen_) : 1;
  }

 private:
  // The other patch that this one would join with least waste. A frame may add thousands of patches, and each that
  // is one too many merges the cheapest pair of all: knowing each one's partner keeps that from costing every pair.
  struct Partner {
    std::size_t index = 0;
    float waste = std::numeric_limits<float>::infinity();
  };

  bool isFew() const { return share() <= kMostRedrawnShare; }

  static float wasteOf(const Rect& a, const Rect& b) { return areaOf(a.united(b)) - areaOf(a) - areaOf(b); }

  // As when one holds the other, or two halves of one thing meet.
  static bool costsNoMoreTogether(const Rect& a, const Rect& b) { return wasteOf(a, b) <= 0; }

  void insert(const Rect& area) {
    const std::size_t added = areas_.size();
    areas_.push_back(area);
    partners_.emplace_back();
    for (std::size_t other = 0; other < added; ++other) {
      const float waste = wasteOf(area, areas_[other]);
      if (waste < partners_[added].waste) partners_[added] = {other, waste};
      if (waste < partners_[other].waste) partners_[other] = {added, waste};
    }
  }

  // The last patch takes the place of the removed one.
  void remove(std::size_t removed) {
    const std::size_t last = areas_.size() - 1;
    areas_[removed] = areas_[last];
    partners_[removed] = partners_[last];
    areas_.pop_back();
    partners_.pop_back();
    for (std::size_t i = 0; i < areas_.size(); ++i) {
      if (partners_[i].index == removed && partners_[i].waste < std::numeric_limits<float>::infinity()) {
        findPartner(i);
      } else if (partners_[i].index == last) {
        partners_[i].index = removed;
      }
    }
  }

  void findPartner(std::size_t patch) {
    partners_[patch] = {};
    for (std::size_t other = 0; other < areas_.size(); ++other) {
      if (other == patch) continue;
      const float waste = wasteOf(areas_[patch], areas_[other]);
      if (waste < partners_[patch].waste) partners_[patch] = {other, waste};
    }
  }

  void mergeCheapestPair() {
    const auto cheapest = std::ranges::min_element(partners_, {}, &Partner::waste);
    const std::size_t first = static_cast<std::size_t>(cheapest - partners_.begin());
    const std::size_t second = cheapest->index;
    const Rect merged = areas_[first].united(areas_[second]);
    // The higher first, so that the lower keeps its place.
    remove(std::max(first, second));
    remove(std::min(first, second));
    add(merged);
  }

  Rect screen_;
  std::vector<Rect> areas_;
  std::vector<Partner> partners_;
};

bool RedrawCanvas::Batch::isLike(const Batch& other) const {
  return texture == other.texture && serial == other.serial && blend == other.blend && isSoft == other.isSoft;
}

const platform::Vertex& RedrawCanvas::Frame::corner(const Batch& batch, std::size_t triangle, int which) const {
  const auto index =
      static_cast<std::size_t>(indices[batch.firstIndex + triangle * 3 + static_cast<std::size_t>(which)]);
  return vertices[batch.firstVertex + index];
}

Rect RedrawCanvas::Frame::boundsOf(const Batch& batch, std::size_t triangle) const {
  const Point a = corner(batch, triangle, 0).position;
  const Point b = corner(batch, triangle, 1).position;
  const Point c = corner(batch, triangle, 2).position;
  const Point least{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
  const Point most{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
  return {least.x, least.y, most.x - least.x, most.y - least.y};
}

void RedrawCanvas::Frame::clear() {
  batches.clear();
  vertices.clear();
  indices.clear();
  drawsSoftLight = false;
}

void RedrawCanvas::draw(const platform::Texture* texture, platform::Blend blend,
                        std::span<const platform::Vertex> vertices, std::span<const int> indices) {
  if (indices.size() < 3) return;
  drawing_.batches.push_back({.texture = texture,
                              .serial = texture ? texture->serial() : 0,
                              .blend = blend,
                              .isSoft = isSoft_,
                              .firstVertex = drawing_.vertices.size(),
                              .vertexCount = vertices.size(),
                              .firstIndex = drawing_.indices.size(),
                              .indexCount = indices.size() / 3 * 3});
  drawing_.vertices.insert(drawing_.vertices.end(), vertices.begin(), vertices.end());
  drawing_.indices.insert(drawing_.indices.end(), indices.begin(), indices.end());
  drawing_.drawsSoftLight = drawing_.drawsSoftLight || isSoft_;
}

void RedrawCanvas::endFrame() {
  Patches changed(screen_);
  const bool isCalm = !drawing_.drawsSoftLight && findChanges(changed);
  // Taking up the kept frame again costs a whole frame and a picture more, which a busy move that calms for a single
  // frame now and then cannot spare.
  const bool keeps = isCalm && (isKept_ || wasCalm_);
  wasCalm_ = isCalm;
  const platform::KeptFrame kept = keeps ? canvas_.beginKeptFrame() : platform::KeptFrame::None;
  if (kept == platform::KeptFrame::None) {
    drawStraight(drawing_);
    isKept_ = false;
    redrawnShare_ = 1;
  } else {
    if (kept == platform::KeptFrame::Lost || !isKept_) changed.coverAll();
    findBounds(drawing_);
    for (const Rect& area : changed.areas()) {
      canvas_.redrawKeptFrame(area);
      drawInside(drawing_, area);
    }
    canvas_.endKeptFrame();
    isKept_ = true;
    redrawnShare_ = changed.share();
  }
  std::swap(shown_, drawing_);
  drawing_.clear();
}

// Batches are matched from both ends while they draw alike, which pairs those of a screen that stayed; what lies
// between, in the one frame or the other, changed all over.
bool RedrawCanvas::findChanges(Patches& changed) const {
  const auto& was = shown_.batches;
  const auto& now = drawing_.batches;
  const std::size_t both = std::min(was.size(), now.size());
  std::size_t head = 0;
  while (head < both && was[head].isLike(now[head])) ++head;
  std::size_t tail = 0;
  while (tail < both - head && was[was.size() - 1 - tail].isLike(now[now.size() - 1 - tail])) ++tail;

  for (std::size_t i = 0; i < head; ++i) {
    if (!compare(was[i], now[i], changed)) return false;
  }
  for (std::size_t i = 0; i < tail; ++i) {
    if (!compare(was[was.size() - 1 - i], now[now.size() - 1 - i], changed)) return false;
  }
  for (std::size_t i = head; i < was.size() - tail; ++i) {
    if (!addAll(shown_, was[i], 0, was[i].triangles(), changed)) return false;
  }
  for (std::size_t i = head; i < now.size() - tail; ++i) {
    if (!addAll(drawing_, now[i], 0, now[i].triangles(), changed)) return false;
  }
  return true;
}

// Two batches of as many triangles are compared triangle by triangle, so that things apart that move in one batch,
// such as a sheet's bubbles, stay apart. Otherwise they are matched from both ends, as batches are.
bool RedrawCanvas::compare(const Batch& was, const Batch& now, Patches& changed) const {
  const std::size_t wasCount = was.triangles();
  const std::size_t nowCount = now.triangles();
  if (wasCount == nowCount) {
    for (std::size_t t = 0; t < nowCount; ++t) {
      if (isSameTriangle(was, t, now, t)) continue;
      if (!changed.add(shown_.boundsOf(was, t)) || !changed.add(drawing_.boundsOf(now, t))) return false;
    }
    return true;
  }
  const std::size_t both = std::min(wasCount, nowCount);
  std::size_t head = 0;
  while (head < both && isSameTriangle(was, head, now, head)) ++head;
  std::size_t tail = 0;
  while (tail < both - head && isSameTriangle(was, wasCount - 1 - tail, now, nowCount - 1 - tail)) ++tail;
  return addAll(shown_, was, head, wasCount - tail, changed) && addAll(drawing_, now, head, nowCount - tail, changed);
}

bool RedrawCanvas::addAll(const Frame& frame, const Batch& batch, std::size_t from, std::size_t to,
                          Patches& changed) const {
  for (std::size_t t = from; t < to; ++t) {
    if (!changed.add(frame.boundsOf(batch, t))) return false;
  }
  return true;
}

bool RedrawCanvas::isSameTriangle(const Batch& was, std::size_t wasTriangle, const Batch& now,
                                  std::size_t nowTriangle) const {
  for (int which = 0; which < 3; ++which) {
    if (!isSameVertex(shown_.corner(was, wasTriangle, which), drawing_.corner(now, nowTriangle, which))) return false;
  }
  return true;
}

void RedrawCanvas::drawStraight(const Frame& frame) {
  bool isSoft = false;
  for (const Batch& batch : frame.batches) {
    if (batch.isSoft != isSoft) {
      isSoft = batch.isSoft;
      isSoft ? canvas_.beginSoftLayer() : canvas_.endSoftLayer();
    }
    canvas_.draw(batch.texture, batch.blend, std::span(frame.vertices).subspan(batch.firstVertex, batch.vertexCount),
                 std::span(frame.indices).subspan(batch.firstIndex, batch.indexCount));
  }
  if (isSoft) canvas_.endSoftLayer();
}

// Once a frame, since each of its patches looks through every triangle.
void RedrawCanvas::findBounds(const Frame& frame) {
  bounds_.clear();
  for (const Batch& batch : frame.batches) {
    for (std::size_t t = 0; t < batch.triangles(); ++t) bounds_.push_back(frame.boundsOf(batch, t));
  }
}

// The canvas clears the whole pixels that the area touches, so every triangle that may fill one of them is drawn
// again, with the vertices as they were given; the canvas clips them to those pixels. Only the vertices of those
// triangles go to the canvas: a patch takes a few of a large batch's, and there may be many patches.
void RedrawCanvas::drawInside(const Frame& frame, const Rect& area) {
  const float pixel = canvas_.pixelsPerPoint() > 0 ? 1 / canvas_.pixelsPerPoint() : 0;
  const Rect reach = area.grownBy(pixel);
  auto bounds = bounds_.begin();
  for (const Batch& batch : frame.batches) {
    cutVertices_.clear();
    cutIndices_.clear();
    cutPlaces_.assign(batch.vertexCount, -1);
    const auto vertices = std::span(frame.vertices).subspan(batch.firstVertex, batch.vertexCount);
    const auto indices = std::span(frame.indices).subspan(batch.firstIndex, batch.indexCount);
    for (std::size_t t = 0; t < batch.triangles(); ++t, ++bounds) {
      if (!overlap(*bounds, reach)) continue;
      for (const int index : indices.subspan(t * 3, 3)) {
        int& place = cutPlaces_[static_cast<std::size_t>(index)];
        if (place < 0) {
          place = static_cast<int>(cutVertices_.size());
          cutVertices_.push_back(vertices[static_cast<std::size_t>(index)]);
        }
        cutIndices_.push_back(place);
      }
    }
    if (!cutIndices_.empty()) canvas_.draw(batch.texture, batch.blend, cutVertices_, cutIndices_);
  }
}

}  // namespace engine
