/*
 * Builds image buttons and plain label buttons on top of `Pressable`, whose hooks they override.
 * Both constructors move the actions out of the options and lay a rectangle behind the content to
 * give the touch area its least size. An image button keeps both pictures as children and swaps
 * their visibility, while a text button only changes its label's colour. `withTapSound` wraps an
 * action with the sound that the buttons do not make themselves.
 */
#include "ui/button.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace uix {
namespace {

constexpr float kDescriptionDrop = 14;
constexpr float kDescriptionShift = -3;
constexpr float kPressDepth = 1.5;
// A raised button has a lip beneath its face, so its label sits a little above the middle.
constexpr float kLabelLift = 1;

ShadowText::Options labelOptions(const Button::Options& options) {
  constexpr float kRim = 7;
  // With a description the lift is 1 + 5 = 6, which makes room for the second line below.
  const float lift = kLabelLift + (options.description.empty() ? 0 : 5);
  // The label has to fit between the rims even when shifted: an image 100 wide and an `xOffset` of
  // 3 leave 100 - 2 * (7 + 3) = 80. An image that is too narrow gives 0, not a negative width.
  return {.string = options.label,
          .font = options.font,
          .fontSize = options.fontSize,
          .textColor = options.labelColor,
          .shadowColor = options.shadowColor,
          .shadowX = options.shadowX,
          .shadowY = options.shadowY,
          .shrinkToWidth = std::max(0.0F, options.images.normal.size.width - 2 * (kRim + std::abs(options.xOffset))),
          .position = {options.xOffset, options.yOffset - lift}};
}

ShadowText::Options descriptionOptions(const Button::Options& options) {
  ShadowText::Options description = labelOptions(options);
  description.string = options.description;
  description.font = core::normal;
  description.fontSize = 9;
  description.position.x += kDescriptionShift;
  // With no `yOffset` the label is at -6, so this line ends up at -6 + 14 = 8.
  description.position.y += kDescriptionDrop;
  return description;
}

}  // namespace

ButtonImages buttonFrames(const Context& ui, std::string_view name) {
  const std::string press = std::string(name) + "_press";
  return {ui.frame(name), ui.frame(ui.sheetNew.has(press) ? press : name)};
}

ButtonImages buttonFiles(const Context& ui, std::string_view name) {
  // "play.png" loses its extension and becomes "play_press.png".
  return {ui.image(name), ui.image(std::filesystem::path(name).replace_extension().string() + "_press.png")};
}

Button::Button(Group& parent, Options options)
    : Pressable(parent),
      normal_(add<engine::Image>(options.images.normal)),
      press_(add<engine::Image>(options.images.press)),
      face_(add<Group>()),
      onPressAlpha_(options.onPressAlpha) {
  position = options.position;
  alpha = options.alpha;
  setScale(options.scale);
  isDisabled = options.isDisabled;
  onPress = std::move(options.onPress);
  onRelease = std::move(options.onRelease);

  add<engine::Rectangle>(Rect::around({}, {options.width, options.height})).toBack();
  // The actions have been moved out of `options` by now, which is harmless as the text options do
  // not read them.
  face_.add<ShadowText>(labelOptions(options));
  if (!options.description.empty()) face_.add<ShadowText>(descriptionOptions(options));
  press_.isVisible = false;
  // Equal names mean there is no separate pressed picture, so the one picture is flipped or
  // darkened to show the press.
  if (options.images.press.name != options.images.normal.name) return;
  if (options.invert) {
    press_.scale.y = -1;
  } else {
    press_.tint = Color::grey(215);
  }
}

void Button::showPressed(bool pressed) {
  normal_.isVisible = !pressed;
  press_.isVisible = pressed;
  face_.position.y = pressed ? kPressDepth : 0;
  // Whoever disabled the button meanwhile has given it its look.
  if (!isDisabled) alpha = pressed ? onPressAlpha_ : 1;
}

void Button::onTap() {
  // The timer does nothing when it ends; `isReady` only asks whether it is pending. Without an
  // `onRelease` it is not started.
  if (onRelease) tapGuard_ = after(250ms, [] {});
}

Button& newButton(const Context&, engine::Group& parent, Button::Options options) {
  return parent.add<Button>(std::move(options));
}

TextButton::TextButton(Group& parent, Options options)
    : Pressable(parent),
      labelColor_(options.labelColor),
      label_(add<ShadowText>({.string = options.label,
                              .font = options.font,
                              .fontSize = options.fontSize,
                              .textColor = options.labelColor.normal,
                              .shadowColor = options.shadowColor,
                              .shadowX = options.shadowX,
                              .shadowY = options.shadowY})) {
  position = options.position;
  isDisabled = options.isDisabled;
  onPress = std::move(options.onPress);
  onRelease = std::move(options.onRelease);
  add<engine::Rectangle>(Rect::around({}, {options.width, options.height})).toBack();
}

void TextButton::showPressed(bool pressed) {
  label_.setTextColor(pressed ? labelColor_.press : labelColor_.normal);
}

TextButton& newTextButton(const Context&, engine::Group& parent, TextButton::Options options) {
  return parent.add<TextButton>(std::move(options));
}

Action withTapSound(const Context& ui, Action action) {
  return [&audio = ui.audio, action = std::move(action)] {
    // The sound comes first and is played even when `action` is empty.
    audio.PlaySFX(core::Sound::BUTTON_TAP);
    if (action) action();
  };
}

}  // namespace uix
