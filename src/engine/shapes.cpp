/*
 * Draws single boxes, either filled or showing a frame, each in its node's own coordinates. An
 * image can be cut down to a sector by clipping along lines through its centre.
 */
#include "engine/shapes.h"

#include <algorithm>

#include "engine/painter.h"

namespace engine {
namespace {

Point clockHand(float degrees) {
  return Transform::of({}, degrees).apply(Point{0, -1});
}

}  // namespace

Rectangle::Rectangle(Group& parent, Rect area, Paint paint) : Shape(parent, area.size()), fill(paint) {
  position = area.center();
}

void Rectangle::paint(Painter& painter) {
  painter.fill(localBounds(), fill, cornerRadius);
}

Image::Image(Group& parent, Frame frame) : Shape(parent, frame.size), frame_(std::move(frame)) {}

Image::Image(Group& parent, Frame frame, Size stretchedTo) : Shape(parent, stretchedTo), frame_(std::move(frame)) {}

void Image::setFrame(Frame frame) {
  // An image stretched to 200 over a frame 100 wide becomes 100 wide when the new frame is 50. A
  // side that was zero has no ratio and takes the new length.
  const auto resized = [](float length, float from, float to) { return from > 0 ? length * (to / from) : to; };
  size = {resized(size.width, frame_.size.width, frame.size.width),
          resized(size.height, frame_.size.height, frame.size.height)};
  frame_ = std::move(frame);
}

void Image::paint(Painter& painter) {
  const Rect box = localBounds();
  if (!sector) return painter.draw(frame_, box, tint);

  // Two straight cuts can keep half a circle at most.
  for (const float from : {sector->from, sector->from + 180}) {
    // A sector from 30 to 270 is drawn as 30 to 210 and 210 to 270. One of at most 180 degrees
    // stops after the first pass.
    const float to = std::min(from + 180, sector->to);
    if (to <= from) break;
    // Each half has its own layer, so the cuts of the first do not limit the second.
    const Painter::Layer layer(painter, {});
    painter.clipToRightOf(box.center(), box.center() + clockHand(from));
    painter.clipToRightOf(box.center() + clockHand(to), box.center());
    painter.draw(frame_, box, tint);
  }
}

}  // namespace engine
