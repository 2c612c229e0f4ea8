/*
 * Builds a window on its shade, with header, body and footer, and ties its life to the modal
 * stack. Construction ends by joining the stack, which hides the window below and the banner. It
 * can leave in two ways: close() runs the handlers and then pops it, while retire() only has the
 * stack forget it.
 */
#include "modals/modal_window.h"

#include <algorithm>
#include <utility>

#include "ui/shade.h"
#include "ui/style.h"

namespace uix {

ModalWindow::ModalWindow(Group& parent, ModalStack& modals, Options options)
    : Group(parent),
      onClose(std::move(options.onClose)),
      modals_(modals),
      window_(add<Group>()),
      content_(window_.add<Group>()) {
  const Context& ui = modals.ui();
  swallowTouches();
  newShade(ui, *this, 0.8F).toBack();
  addBody(ui);
  addHeader(ui, options.title);
  // 10 below the centre, except where a 480-point screen would then cut off the footer's rim and shadow.
  constexpr float kFooterOverhang = 3;
  const Rect box = window_.bounds();
  // On a 480-point screen centred at 240, a box 460 high leaves 480 - 3 - 240 - 230 = 7, so the
  // window sits 7 below the centre instead of 10.
  const float below =
      std::min(10.0F, ui.device.screenB - kFooterOverhang - ui.device.centerY - (box.bottom() - box.center().y));
  window_.place(kCenter, toLocal(ui.device.center() + Point{0, below}));
  modals.push(*this);
}

void ModalWindow::addBody(const Context& ui) {
  constexpr Color kRail{201, 138, 42};
  // The paper drawn next covers all but a strip 2 wide on each side, from -1 to 1 and from 299 to
  // 301.
  content_.add<engine::Rectangle>(Rect{kBody.x - 1, kBody.y, kBody.width + 2, kBody.height}, kRail);
  content_.add<engine::Rectangle>(Rect{kBody.x + 1, kBody.y, kBody.width - 2, kBody.height}, kPaper);
  content_.add<engine::Image>(ui.frame("modals/footer")).place(kTop, kBody.at(kBottom));
}

void ModalWindow::addHeader(const Context& ui, const std::string& text) {
  constexpr float kCloseWidth = 40;
  auto& header = window_.add<engine::Image>(ui.frame("modals/header"));
  header.place(kBottom, kBody.at(kTop));
  // A frieze runs along the bottom of the header.
  const float middle = header.position.y - 4.5F;
  // The title is centred, so the close button's room comes off both sides: 300 - 2 * 46 = 208.
  title_ = &window_.add<ShadowText>({.string = text,
                                     .font = core::bold,
                                     .fontSize = 28,
                                     .shadowX = 0,
                                     .shadowY = -0.5,
                                     .shrinkToWidth = kBody.width - 2 * (kCloseWidth + 6),
                                     .position = {header.position.x, middle}});
  closeBtn_ = &window_.add<Button>({.images = buttonFrames(ui, "modals/close_btn"),
                                    .width = kCloseWidth,
                                    .height = header.height(),
                                    .invert = true,
                                    .position = {kBody.right() - kCloseWidth / 2 - 3, middle},
                                    .onRelease = withTapSound(ui, [this] { close(); })});
}

void ModalWindow::close() {
  // The flag is set before the handlers run, so a handler that calls close() again returns here.
  if (!isAlive() || std::exchange(isClosing_, true)) return;
  willClose();
  if (onClose) onClose();
  // The stack erases by pointer, so this works even if `onClose` has opened another window on top.
  modals_->pop(*this);
  remove();
}

void ModalWindow::retire() {
  // After close() the stack no longer holds the window, so nothing is revealed twice.
  if (modals_) modals_->forget(*this);
  Group::retire();
}

ModalWindow& newModal(ModalStack& modals, engine::Group& parent, ModalWindow::Options options) {
  return parent.add<ModalWindow>(modals, std::move(options));
}

}  // namespace uix
