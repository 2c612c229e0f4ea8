#pragma once

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

// A node that is one box. Its anchor is the place of the box that lies on `position`, and what it turns and scales
// about.
class Shape : public Node {
 public:
  Size size;
  Anchor anchor = kCenter;

  Rect localBounds() const override { return Rect::around({}, size, anchor); }

 protected:
  Shape(Group& parent, Size initialSize) : Node(parent), size(initialSize) {}
};

// With the fill kClear it is an invisible area that still takes touches.
class Rectangle : public Shape {
 public:
  Rectangle(Group& parent, Rect area, Paint paint = kClear);

  Paint fill;
  float cornerRadius = 0;

  void paint(Painter& painter) override;
};

class Image : public Shape {
 public:
  Image(Group& parent, Frame frame);
  Image(Group& parent, Frame frame, Size stretchedTo);

  Color tint = kWhite;

  // Only the part that a clock's hand sweeps between these angles is drawn; 0 is straight up.
  struct Sector {
    float from = 0;
    float to = 360;
  };
  std::optional<Sector> sector;

  const Frame& frame() const { return frame_; }

  // In its own coordinates. A shadow or a glow reaches beyond the box.
  Rect paintedBounds() const { return paintedArea(frame_, localBounds()); }

  // The size changes in step with the frame's own.
  void setFrame(Frame frame);

  void paint(Painter& painter) override;

 private:
  Frame frame_;
};

}  // namespace engine
