/*
 * Builds a row from a plank, a badge and whatever the options ask for, then reacts to the taps
 * that Pressable reports. The badge exists in every row and is merely hidden when not wanted,
 * while check_ stays null unless the row has a mark; isChecked() and setCheck() allow for that.
 */
#include "ui/modal_button.h"

#include "ui/text.h"

namespace uix {
namespace {

// The plank has a lip beneath it.
constexpr float kMiddle = -1.5;

}  // namespace

ModalButton::ModalButton(Group& parent, const Context& ui, Options options)
    : Pressable(parent),
      audio_(ui.audio),
      background_(add<engine::Image>(ui.frame("modals/row_btn"))),
      badge_(add<engine::Image>(ui.frame("badges/02"))),
      autoCheck_(!options.disableAutoCheck) {
  position = options.position;
  onRelease = std::move(options.onRelease);

  const Rect row = background_.bounds();
  if (!options.icon.empty()) add<engine::Image>(ui.frame(options.icon)).position = {row.x + 24, kMiddle};
  addTexts(options);
  if (options.hasArrow) add<engine::Image>(ui.frame("modals/arrow")).position = {row.right() - 15, kMiddle};
  if (options.hasCheck) {
    check_ = &add<engine::Sprite>(ui.sheetNew, "modals/check_");
    check_->place(kRight, {row.right() - 14, kMiddle});
    // Set directly and not through setCheck(), which would play a sound. Frame 2 is the checked
    // mark, frame 1 the unchecked one.
    check_->showFrame(options.checked ? 2 : 1);
  }
  badge_.scale.x = -1;
  badge_.place(kRight, {row.right() - 24, kMiddle});
  setBadge(options.hasBadge);
}

void ModalButton::addTexts(const Options& options) {
  const Rect row = background_.bounds();
  const float left = row.x + (options.icon.empty() ? 15.0F : 45.0F);
  // Keeps the texts clear of the mark or the badge on the right. This is settled once: a later
  // setBadge() does not lay them out again.
  const float right = row.right() - (options.hasCheck || options.hasBadge ? 48.0F : 26.0F);
  const bool hasDescription = !options.description.empty();
  ShadowText::Options text{.string = options.label,
                           .font = options.font,
                           .fontSize = options.fontSize,
                           .textColor = options.textColor,
                           .shadowColor = options.shadowColor,
                           .shrinkToWidth = right - left,
                           .anchor = kLeft,
                           .position = {left, kMiddle - (hasDescription ? 6.0F : 0.0F)}};
  add<ShadowText>(text);
  if (!hasDescription) return;

  text.string = options.description;
  text.font = core::normal;
  text.fontSize = 10;
  // With a font size of 22 the label is at -1.5 - 6 = -7.5 and the description at -7.5 + 11 + 6.5
  // = 10.
  text.position.y += options.fontSize / 2 + 6.5F;
  add<ShadowText>(text);
}

void ModalButton::setCheck(bool on) {
  if (!check_) return;
  check_->showFrame(on ? 2 : 1);
  audio_.PlaySFX(on ? core::Sound::CHECK : core::Sound::UNCHECK);
}

void ModalButton::setState(bool enabled) {
  alpha = enabled ? 1 : 0.5F;
  isDisabled = !enabled;
}

void ModalButton::showPressed(bool pressed) {
  background_.alpha = pressed ? 0.9F : 1;
}

void ModalButton::onTap() {
  // This runs before onRelease, so a handler that asks isChecked() gets the new value. In a row
  // without a mark setCheck() does nothing.
  if (autoCheck_) setCheck(!isChecked());
  setBadge(false);
}

ModalButton& newModalButton(const Context& ui, engine::Group& parent, ModalButton::Options options) {
  return parent.add<ModalButton>(ui, std::move(options));
}

}  // namespace uix
