#pragma once

#include <optional>

#include "engine/node.h"

namespace engine {

// A window, with its origin at the top left, on content that is dragged up and down. It coasts after a fling, gives
// way at the ends and springs back. A drag that starts on a button in it takes the touch from that button.
class ScrollView : public Group {
 public:
  ScrollView(Group& parent, Size size);

  Group& content() const { return content_; }
  void setContentHeight(float height);

  // How far the content has moved up.
  float offset() const { return offset_; }
  void scrollTo(float offset);

 protected:
  bool hitTest(Point point, std::vector<Node*>& hits) override;
  bool interceptTouch(const Touch& touch) override;
  bool onWheel(float distance) override;

  virtual void onScrolled() {}

 private:
  struct Drag {
    float startOffset = 0;
    float startY = 0;
    float offsetLastFrame = 0;
  };

  bool handleTouch(const Touch& touch);
  void beginDrag(const Touch& touch);
  void follow(const Touch& touch);
  void update(float seconds);
  void coast(float seconds);
  void setOffset(float offset);
  float clamped(float offset) const;

  Group& content_;
  float contentHeight_ = 0;
  float offset_ = 0;
  float velocity_ = 0;
  std::optional<Drag> drag_;
  std::optional<float> wheelTarget_;
};

}  // namespace engine
