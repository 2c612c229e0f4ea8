/*
 * Wraps a native text field and keeps the typed text and the editing state beside it. Native
 * events arrive in onEdit(), which updates typed_ and isEditing_, and refresh() works out from
 * these two whether the field shows the placeholder or the typed text.
 */
#include "ui/text_field.h"

#include <utility>

namespace uix {

using platform::EditPhase;

TextField::TextField(engine::Group& parent, const Context& ui, Options options)
    : NativeView(parent, {options.width, options.height},
                 ui.platform.native.newTextField({.fontSize = options.size.value_or(ui.device.inputFontSize),
                                                  .inputType = options.inputType,
                                                  .onEdit = [this](EditPhase phase) { onEdit(phase); }})),
      native_(ui.platform.native),
      options_(std::move(options)) {
  position = options_.position;
  refresh();
}

void TextField::setText(std::string text) {
  typed_ = std::move(text);
  refresh();
}

void TextField::reset() {
  // The flag is cleared before the keyboard hides, so an Ended event that follows does not call
  // onEnded.
  if (std::exchange(isEditing_, false)) native_.hideKeyboard();
  setText({});
}

void TextField::onEdit(EditPhase phase) {
  if (!isAlive()) return;
  switch (phase) {
    case EditPhase::Began:
      // Set before refresh(), which would otherwise put the placeholder back into the empty field.
      isEditing_ = true;
      if (isEmpty()) refresh();
      break;
    case EditPhase::Editing: typed_ = field().text(); break;
    case EditPhase::Ended: endEditing(); break;
    case EditPhase::Submitted:
      endEditing();
      if (options_.onSubmit) options_.onSubmit();
      native_.hideKeyboard();
      break;
  }
}

void TextField::endEditing() {
  // Both Submitted and Ended lead here, and only the first to come gets past, so onEnded runs once
  // for each edit.
  if (!std::exchange(isEditing_, false)) return;
  if (isEmpty()) refresh();
  if (options_.onEnded) options_.onEnded();
}

void TextField::refresh() {
  const bool showsPlaceholder = isEmpty() && !isEditing_;
  field().setMasked(options_.isSecure && !showsPlaceholder);
  field().setTextColor(showsPlaceholder ? Color::grey(180) : kBlack);
  field().setText(showsPlaceholder ? options_.text : typed_);
}

TextField& newTextField(const Context& ui, engine::Group& parent, TextField::Options options) {
  return parent.add<TextField>(ui, std::move(options));
}

}  // namespace uix
