#pragma once

#include <string>

#include "modals/modal_stack.h"
#include "ui/button.h"

namespace uix {

// A titled window over a shade. A dialog derives from it or fills one from newModal; making it opens it. Native
// controls among its descendants hide, show and go with it. If its scene goes first, it leaves the stack without
// calling `onClose`.
class ModalWindow : public engine::Group {
 public:
  // The body in the coordinates of `content`.
  static constexpr Rect kBody{0, 0, 300, 397};
  static constexpr float kMiddle = kBody.center().x;

  struct Options {
    std::string title;
    Action onClose;
  };

  ModalWindow(Group& parent, ModalStack& modals, Options options);

  // Runs while the window is still on screen and on the stack.
  Action onClose;

  // Header and body.
  Group& window() const { return window_; }
  // Its origin is the body's top left.
  Group& content() const { return content_; }
  ShadowText& title() const { return *title_; }
  Button& closeBtn() const { return *closeBtn_; }

  void hide() { isVisible = false; }
  void show() { isVisible = true; }
  // A second call does nothing.
  void close();

 protected:
  // Comes before `onClose`.
  virtual void willClose() {}

  void retire() override;

 private:
  void addBody(const Context& ui);
  void addHeader(const Context& ui, const std::string& text);

  engine::Ref<ModalStack> modals_;
  Group& window_;
  Group& content_;
  ShadowText* title_ = nullptr;
  Button* closeBtn_ = nullptr;
  bool isClosing_ = false;
};

// `parent` is normally the showing scene.
ModalWindow& newModal(ModalStack& modals, engine::Group& parent, ModalWindow::Options options);

}  // namespace uix
