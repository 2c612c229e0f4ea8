/*
 * Gives dialogs a column of parts whose x is fixed at the body's middle, replacing any position in
 * the options passed in. It also delays field checks behind an activity indicator, which a check
 * has to take down again, through refuse() or by itself.
 */
#include "modals/form_modal.h"

#include "core/translations.h"
#include "services/notices.h"
#include "ui/style.h"

namespace uix {

FormModal::FormModal(Group& parent, const DialogContext& context, Options options)
    : ModalWindow(parent, context.modals, std::move(options)), context_(context), ui_(context.ui) {}

// A long heading shrinks to leave 12 free on either side of the body.
void FormModal::addHeading(std::string text, float y, float fontSize) {
  content().add<engine::Text>({.string = std::move(text),
                               .font = {core::bold, fontSize},
                               .color = kInk,
                               .shrinkToWidth = kBody.width - 24,
                               .position = {kMiddle, y}});
}

void FormModal::addDivider(float y) {
  content().add<engine::Image>(ui_.frame("modals/divider")).position = {kMiddle, y};
}

TextField& FormModal::addField(TextField::Options options, float y) {
  options.position = {kMiddle, y};
  return newTextField(ui_, content(), std::move(options));
}

// Passes the action on as it is, unlike addRow().
void FormModal::addButton(std::string label, float y, Action onRelease) {
  newButton(ui_, content(),
            {.images = buttonFrames(ui_, "modals/wide_btn"),
             .label = std::move(label),
             .fontSize = 15,
             .position = {kMiddle, y},
             .onRelease = std::move(onRelease)});
}

ModalButton& FormModal::addRow(ModalButton::Options options, float y) {
  options.position = {kMiddle, y};
  options.onRelease = withTapSound(ui_, std::move(options.onRelease));
  return newModalButton(ui_, content(), std::move(options));
}

void FormModal::checkShortly(Action check) {
  services::setIndicator(ui_, true);
  // The timer is kept so that willClose() can tell whether the check is still to come.
  pendingCheck_ = after(50ms, std::move(check));
}

void FormModal::refuse(std::string_view messageKey) const {
  services::setIndicator(ui_, false);
  services::showNotice(ui_, {.title = "alert.required_field_title", .message = core::t(messageKey)});
}

void FormModal::willClose() {
  // A check that has already run has dealt with the indicator itself, so it is left alone then.
  if (pendingCheck_.isPending()) services::setIndicator(ui_, false);
  ui_.platform.native.hideKeyboard();
}

}  // namespace uix
