/*
 * Stands in for the phone's own controls, alerts, pickers and keyboard. The app owns the controls
 * it creates, while FakeNative keeps plain pointers to them, which each control adds and removes
 * itself; so FakeNative must outlive them. Alerts, typing and drops call the app back at once,
 * whereas the picker and the share popup answer through the event loop.
 */
#include "support/fake_native.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace support {

using platform::EditPhase;

FakeControl::FakeControl(FakeNative& native, Kind controlKind, std::string initialText, Options fieldOptions)
    : kind(controlKind), content(std::move(initialText)), options(std::move(fieldOptions)), native_(native) {
  native_.controls_.push_back(this);
}

FakeControl::~FakeControl() {
  std::erase(native_.controls_, this);
  // The keyboard goes without an Ended report, since the control is being destroyed.
  if (native_.editing_ == this) native_.editing_ = nullptr;
}

void FakeControl::report(EditPhase phase) const {
  if (options.onEdit) options.onEdit(phase);
}

void FakeControl::show(Rect newFrame, float opacity) {
  frame = newFrame;
  isShown = opacity > 0;
  if (!isShown && native_.editing_ == this) native_.hideKeyboard();
}

void FakeNative::answer(std::string_view button) {
  if (!alert()) throw std::logic_error("no alert shows");
  const auto& buttons = alert()->buttons;
  const auto found = std::ranges::find(buttons, button);
  if (found == buttons.end()) {
    throw std::logic_error("\"" + alert()->message + "\" has no button " + std::string(button));
  }
  // The app gets the button's position: with "Cancel" and "OK", answering "OK" passes 1.
  close(static_cast<int>(found - buttons.begin()));
}

void FakeNative::close(platform::AlertAnswer answer) {
  // The alert leaves the queue before the app hears of it, so a callback that shows another alert
  // finds the queue in order. Without an alert, at(0) throws, which is how dismissAlert() fails.
  const auto onAnswer = std::move(alerts_.at(0).onAnswer);
  alerts_.pop_front();
  if (onAnswer) onAnswer(answer);
}

std::vector<FakeControl*> FakeNative::shown(FakeControl::Kind kind) const {
  // A copy in order of creation, so callers can walk it while controls come and go in the list.
  auto controls = controls_;
  std::erase_if(controls, [kind](const FakeControl* control) { return control->kind != kind || !control->isShown; });
  return controls;
}

FakeControl& FakeNative::field(std::string_view showing) const {
  for (FakeControl* control : shown(FakeControl::Kind::Field)) {
    if (control->content == showing) return *control;
  }
  throw std::logic_error("no text field shows \"" + std::string(showing) + '"');
}

void FakeNative::type(FakeControl& field, std::string text) {
  if (editing_ != &field) {
    // The old field reports Ended before the new one reports Began, as only one can have the
    // keyboard.
    hideKeyboard();
    editing_ = &field;
    field.report(EditPhase::Began);
  }
  // Set after Began, so that whatever the app puts into the field on that report, such as clearing
  // a placeholder, does not undo the typing.
  field.content = std::move(text);
  field.report(EditPhase::Editing);
}

void FakeNative::pressReturn() {
  if (!editing_) throw std::logic_error("no text field has the keyboard");
  // The field keeps the keyboard until the app hides it or another field takes it.
  editing_->report(EditPhase::Submitted);
}

void FakeNative::drop(const std::filesystem::path& picture) const {
  for (const FakeControl* control : shown(FakeControl::Kind::PictureDrop)) control->onDropped(picture);
}

void FakeNative::reset() {
  // Dropped without an answer. Controls are left to their owners, whose destruction takes them off
  // the list.
  alerts_.clear();
  indicatorShown = false;
}

void FakeNative::showAlert(platform::Alert alert, std::function<void(platform::AlertAnswer)> onAnswer) {
  alerts_.push_back({std::move(alert), std::move(onAnswer)});
}

std::unique_ptr<platform::TextField> FakeNative::newTextField(platform::TextField::Options options) {
  return std::make_unique<FakeControl>(*this, FakeControl::Kind::Field, "", std::move(options));
}

std::unique_ptr<platform::Control> FakeNative::newTextBox(platform::TextBoxOptions options) {
  return std::make_unique<FakeControl>(*this, FakeControl::Kind::TextBox, std::move(options.text));
}

std::unique_ptr<platform::Control> FakeNative::newWebView(std::string url) {
  return std::make_unique<FakeControl>(*this, FakeControl::Kind::WebView, std::move(url));
}

std::unique_ptr<platform::Control> FakeNative::newPictureDrop(
    std::function<void(const std::filesystem::path&)> onDropped) {
  auto control = std::make_unique<FakeControl>(*this, FakeControl::Kind::PictureDrop, "");
  control->onDropped = std::move(onDropped);
  return control;
}

void FakeNative::hideKeyboard() {
  // Cleared before the report, so a listener that hides the keyboard again finds nothing to end.
  if (const FakeControl* field = std::exchange(editing_, nullptr)) field->report(EditPhase::Ended);
}

void FakeNative::pickPicture(platform::PictureSource,
                             std::function<void(std::optional<std::filesystem::path>)> onPicked) {
  // pictureToPick is read when the event runs, so a test can still change it after the picker
  // opens. Empty means that nothing was picked.
  events_.after(0ms, [this, onPicked = std::move(onPicked)] { onPicked(pictureToPick); });
}

void FakeNative::showSharePopup(platform::SharedPost post, std::function<void(bool)> onClosed) {
  shared.push_back(std::move(post));
  events_.after(0ms, [this, onClosed = std::move(onClosed)] { onClosed(sharesAreSent); });
}

}  // namespace support
