/*
 * Adds a picture to its frame's group, just above the frame, and fades it in. The Render functions
 * differ in the size they hand to `place`; `into` wraps one of them as a listener for a picture
 * that arrives later.
 */
#include "services/image.h"

namespace services::Image {
namespace {

engine::Image& place(const engine::Frame& picture, engine::Node& frame, Size size) {
  engine::Group& group = *frame.parent();
  std::vector<engine::Node*> above;
  // Walks down from the topmost child, inserting at the front, so `above` is in bottom to top
  // order. The frame must be in a group.
  for (auto sibling = group.children().rbegin(); sibling->get() != &frame; ++sibling) {
    above.insert(above.begin(), sibling->get());
  }

  auto& image = group.add<engine::Image>(picture, size);
  // Raising these in order keeps their own stacking: frame, A, B, image becomes frame, image, A,
  // B.
  for (engine::Node* sibling : above) sibling->toFront();
  image.position = frame.bounds().center();
  image.alpha = 0;
  image.transition({.alpha = 1});
  return image;
}

}  // namespace

engine::Image& RenderImage(const engine::Frame& picture, engine::Node& frame) {
  return place(picture, frame, {43, 43});
}

engine::Image& RenderLargeImage(const engine::Frame& picture, engine::Node& frame) {
  return place(picture, frame, {74.5, 74.5});
}

engine::Image& RenderProfileImage(const engine::Frame& picture, engine::Node& frame) {
  return place(picture, frame, frame.bounds().grownBy(-1).size());
}

PictureListener into(engine::Node& frame, Render render) {
  return frame.guard([&frame, render](const std::optional<engine::Frame>& picture) {
    if (picture) render(*picture, frame);
  });
}

}  // namespace services::Image
