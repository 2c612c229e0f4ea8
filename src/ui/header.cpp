/*
 * Lays out the bar from the middle of its top edge: x = 0 is the screen's centre, and y = 0 is the
 * bottom of the status bar. Buttons are placed from the screen's width, so they keep to its edges
 * whatever that width is.
 */
#include "ui/header.h"

namespace uix {
namespace {

constexpr float kMiddle = 22.5;
constexpr float kButtonInset = 26;

}  // namespace

Header::Header(Group& parent, const Context& ui) : Group(parent), ui_(ui) {
  position = {ui.device.centerX, ui.device.screenT + ui.device.statusBarHeight};
  auto& background = add<engine::Image>(ui.frame("header/bg"));
  background.size.width = ui.device.screenW;
  background.anchor = kTop;
  add<engine::Image>(ui.frame("header/logo")).position = {0, kMiddle};
  if (ui.config.is_premium) add<engine::Image>(ui.frame("header/premium")).position = {0, 51};
}

Button& Header::addLeftButton(std::string_view frame, Action onRelease) {
  // On a screen 320 wide this gives 26 - 160 = -134, and with a width of 52 the button reaches
  // from -160, the very edge, to -108.
  return addButton(frame, kButtonInset - ui_.device.screenW / 2, std::move(onRelease));
}

Button& Header::addRightButton(std::string_view frame, Action onRelease) {
  return addButton(frame, ui_.device.screenW / 2 - kButtonInset, std::move(onRelease));
}

Button& Header::addButton(std::string_view frame, float x, Action onRelease) {
  return add<Button>({.images = buttonFrames(ui_, frame),
                      .width = 2 * kButtonInset,
                      .height = 2 * kMiddle,
                      .position = {x, kMiddle},
                      .onRelease = std::move(onRelease)});
}

Header& newHeader(const Context& ui, engine::Group& parent) {
  return parent.add<Header>(ui);
}

}  // namespace uix
