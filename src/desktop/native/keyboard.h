#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "desktop/native/field_view.h"

namespace desktop {

// Knows which text field is being edited, and hands it the keys.
class Keyboard {
 public:
  // Only the fields within the group that `scope` gives can be typed into. One outside it, under an alert say, goes
  // on where it was once it is within again.
  explicit Keyboard(std::function<engine::Group&()> scope) : scope_(std::move(scope)) {}

  void giveTo(FieldView& field);
  void release(platform::EditPhase how = platform::EditPhase::Ended);

  // Tab goes from field to field, Return submits and Escape ends the editing. False when no field had a use for it.
  bool press(Key key);
  void type(std::string_view text);
  void compose(std::string_view text);

  // On the stage; nothing while no field can be typed into.
  std::optional<Rect> caret() const;

 private:
  FieldView* active() const;
  bool moveToNextField(bool backwards);

  std::function<engine::Group&()> scope_;
  engine::Ref<FieldView> field_;
};

}  // namespace desktop
