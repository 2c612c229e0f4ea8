/*
 * Turns drags, wheel steps and the passing of frames into one offset, which shifts the content up
 * behind a fixed clip. Each frame the drag has priority, then the wheel's target, then coasting on
 * the velocity that the drag left behind. Beginning a drag clears the other two. Each change of
 * the offset goes through one setter, which also tells the subclass.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// A finger that has moved less than this is still tapping.
constexpr float kDragThreshold = 8;
// Past an end, the content follows the finger by this share.
constexpr float kGive = 0.4F;

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
// At 60 frames a second, a fling keeps about 95% of its speed per frame inside the content, but
// only about 63% past an end.
constexpr float kFrictionPastEnd = 28;
constexpr float kSpring = 14;
constexpr float kVelocityMemory = 25;

// In points a second. A touch on a list that moves faster than kFlying only stops it.
constexpr float kResting = 4;
constexpr float kFlying = 80;

// Exponential decay makes the result nearly independent of the frame length. Close to the target
// it lands exactly on it, which the comparison with the wheel's target relies on.
float approach(float value, float target, float rate, float seconds) {
  const float rest = (value - target) * std::exp(-rate * seconds);
  return std::abs(rest) < 0.05F ? target : target + rest;
}

}  // namespace

ScrollView::ScrollView(Group& parent, Size size) : Group(parent), content_(add<Group>()) {
  clip = Clip{{0, 0, size.width, size.height}};
  onTouch = [this](const Touch& touch) { return handleTouch(touch); };
  eachFrame([this](Duration elapsed) { update(platform::toSeconds(elapsed)); });
}

void ScrollView::setContentHeight(float height) {
  contentHeight_ = height;
  // A finger may be holding the content past an end, so a running drag is not pulled back.
  setOffset(drag_ ? offset_ : clamped(offset_));
}

void ScrollView::scrollTo(float offset) {
  velocity_ = 0;
  wheelTarget_.reset();
  setOffset(clamped(offset));
}

bool ScrollView::hitTest(Point point, std::vector<Node*>& hits) {
  // While the list flies, its content is not searched, so a touch cannot press a button there.
  if (std::abs(velocity_) < kFlying) Group::hitTest(point, hits);
  return localBounds().contains(point);
}

bool ScrollView::interceptTouch(const Touch& touch) {
  // Only vertical distance counts, so a sideways drag stays with the node that has it.
  if (std::abs(touch.position.y - touch.start.y) < kDragThreshold) return false;
  beginDrag(touch);
  return true;
}

bool ScrollView::onWheel(float distance) {
  velocity_ = 0;
  // Steps add to the pending target, not to the present offset: two quick steps of 100 from 0 lead
  // to 200.
  wheelTarget_ = clamped(wheelTarget_.value_or(offset_) + distance);
  return true;
}

bool ScrollView::handleTouch(const Touch& touch) {
  switch (touch.phase) {
    case TouchPhase::Began:
      takeFocus();
      beginDrag(touch);
      break;
    case TouchPhase::Moved: follow(touch); break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled: drag_.reset(); break;
  }
  return true;
}

void ScrollView::beginDrag(const Touch& touch) {
  velocity_ = 0;
  wheelTarget_.reset();
  const float inside = clamped(offset_);
  // Undoes the give, so that content caught past an end does not jump. At -20 the start becomes
  // -50, and following a still finger gives -50 * 0.4 = -20 again.
  drag_ = Drag{inside + (offset_ - inside) / kGive, toLocal(touch.start).y, offset_};
}

void ScrollView::follow(const Touch& touch) {
  if (!drag_) return;
  const float wanted = drag_->startOffset + drag_->startY - toLocal(touch.position).y;
  setOffset(clamped(wanted) + (wanted - clamped(wanted)) * kGive);
}

void ScrollView::update(float seconds) {
  if (seconds <= 0) return;
  if (drag_) {
    // While the finger rests, this measures zero and the velocity fades, so a pause before letting
    // go means no fling.
    const float moved = offset_ - std::exchange(drag_->offsetLastFrame, offset_);
    velocity_ = approach(velocity_, moved / seconds, kVelocityMemory, seconds);
  } else if (wheelTarget_) {
    setOffset(approach(offset_, *wheelTarget_, kSpring, seconds));
    if (offset_ == *wheelTarget_) wheelTarget_.reset();
  } else if (velocity_ != 0 || offset_ != clamped(offset_)) {
    coast(seconds);
  }
}

void ScrollView::coast(float seconds) {
  const float offset = offset_ + velocity_ * seconds;
  const bool pastEnd = offset != clamped(offset);
  velocity_ = approach(velocity_, 0, pastEnd ? kFrictionPastEnd : kFriction, seconds);
  if (std::abs(velocity_) < kResting) velocity_ = 0;
  // Inside the range the target is the offset itself, so the spring acts only past an end.
  setOffset(approach(offset, clamped(offset), kSpring, seconds));
}

void ScrollView::setOffset(float offset) {
  offset_ = offset;
  content_.position.y = -offset;
  onScrolled();
}

float ScrollView::clamped(float offset) const {
  // Content shorter than the window gets the range 0 to 0; the upper bound must not fall below the
  // lower.
  return std::clamp(offset, 0.0F, std::max(0.0F, contentHeight_ - clip->area.height));
}

}  // namespace engine
