#pragma once

#include <string>

#include "modals/dialog_context.h"
#include "modals/modal_window.h"
#include "ui/modal_button.h"
#include "ui/text_field.h"

namespace uix {

// A dialog that is a column of headings, fields and buttons. Each is centred across the body, at the height given.
class FormModal : public ModalWindow {
 protected:
  static constexpr float kRowPitch = 54.5;

  FormModal(Group& parent, const DialogContext& context, Options options);

  void addHeading(std::string text, float y, float fontSize = 20);
  void addDivider(float y);
  TextField& addField(TextField::Options options, float y);
  void addButton(std::string label, float y, Action onRelease);
  // Its release plays the tap sound.
  ModalButton& addRow(ModalButton::Options options, float y);

  // Shows the activity indicator, and runs `check` once that has been drawn.
  void checkShortly(Action check);
  // Hides the indicator and tells the player what a field lacks.
  void refuse(std::string_view messageKey) const;

  // Hides the keyboard, and the indicator of a check that will not run now.
  void willClose() override;

  const DialogContext& context_;
  const Context& ui_;

 private:
  engine::Timer pendingCheck_;
};

}  // namespace uix
