#include "engine/redraw_canvas.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace engine {
namespace {

// A few patches keep apart the things that move in different places, such as bubbles, without a patch for each.
constexpr std::size_t kMostPatches = 24;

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
    for (auto next = areas_.begin(); next != areas_.end();) {
      if (costsNoMoreTogether(*next, area)) {
        area = area.united(*next);
        areas_.erase(next);
        next = areas_.begin();
      } else {
        ++next;
      }
    }
    areas_.push_back(area);
    if (areas_.size() > kMostPatches) mergeCheapestPair();
    return isFew();
  }

  void coverAll() { areas_ = {screen_}; }

  const std::vector<Rect>& areas() const { return areas_; }

  // Overlaps counted twice, as they are drawn.
  float share() const {
    const float covered = std::accumulate(areas_.begin(), areas_.end(), 0.0F,
                                          [](float sum, const Rect& area) { return sum + areaOf(area); });
    return areaOf(screen_) > 0 ? covered / areaOf(screen_) : 1;
  }

 private:
  bool isFew() const { return share() <= kMostRedrawnShare; }

  static float wasteOf(const Rect& a, const Rect& b) { return areaOf(a.united(b)) - areaOf(a) - areaOf(b); }

  // As when one holds the other, or two halves of one thing meet.
  static bool costsNoMoreTogether(const Rect& a, const Rect& b) { return wasteOf(a, b) <= 0; }

  void mergeCheapestPair() {
    std::size_t first = 0;
    std::size_t second = 1;
    float least = wasteOf(areas_[0], areas_[1]);
    for (std::size_t i = 0; i < areas_.size(); ++i) {
      for (std::size_t j = i + 1; j < areas_.size(); ++j) {
        if (const float waste = wasteOf(areas_[i], areas_[j]); waste < least) {
          std::tie(first, second, least) = std::tuple(i, j, waste);
        }
      }
    }
    const Rect merged = areas_[first].united(areas_[second]);
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(second));
    areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(first));
    add(merged);
  }

  Rect screen_;
  std::vector<Rect> areas_;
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

// The canvas clears the whole pixels that the area touches, so every triangle that may fill one of them is drawn
// again, with the vertices as they were given; the canvas clips them to those pixels.
void RedrawCanvas::drawInside(const Frame& frame, const Rect& area) {
  const float pixel = canvas_.pixelsPerPoint() > 0 ? 1 / canvas_.pixelsPerPoint() : 0;
  const Rect reach = area.grownBy(pixel);
  for (const Batch& batch : frame.batches) {
    cutIndices_.clear();
    const auto indices = std::span(frame.indices).subspan(batch.firstIndex, batch.indexCount);
    for (std::size_t t = 0; t < batch.triangles(); ++t) {
      if (overlap(frame.boundsOf(batch, t), reach)) {
        cutIndices_.insert(cutIndices_.end(), &indices[t * 3], &indices[t * 3] + 3);
      }
    }
    if (cutIndices_.empty()) continue;
    canvas_.draw(batch.texture, batch.blend, std::span(frame.vertices).subspan(batch.firstVertex, batch.vertexCount),
                 cutIndices_);
  }
}

}  // namespace engine
