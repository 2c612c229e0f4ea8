/*
 * Routes keys and text to the one field being edited, provided it lies within the current scope.
 * Touches and Tab hand the keyboard over through giveTo, which ends the editing of the previous
 * field first.
 */
#include "desktop/native/keyboard.h"

#include <utility>

namespace desktop {
namespace {

void collectFields(const engine::Group& group, std::vector<FieldView*>& fields) {
  for (const auto& child : group.children()) {
    if (!child->isVisible) continue;
    if (auto* field = dynamic_cast<FieldView*>(child.get())) {
      fields.push_back(field);
    } else if (const auto* inner = dynamic_cast<const engine::Group*>(child.get())) {
      collectFields(*inner, fields);
    }
  }
}

}  // namespace

void Keyboard::giveTo(FieldView& field) {
  // A click in the field already being edited must not end and restart its editing.
  if (field_.get() == &field) return;
  release();
  field_ = field;
  if (field_) field.beginEditing();
}

void Keyboard::release(platform::EditPhase how) {
  // field_ is emptied before the field is told, so a callback that releases again finds nothing to
  // end.
  if (const auto field = std::exchange(field_, {})) field->endEditing(how);
}

bool Keyboard::press(Key key) {
  FieldView* field = active();
  // While text is being composed its keys are swallowed, Return, Escape and Tab included.
  if (field && field->isComposing()) return true;
  // Comes before the test for a field, so Tab can enter the first field when none is active.
  if (key.code == SDLK_TAB) return moveToNextField(key.shift);
  if (!field) return false;
  switch (key.code) {
    case SDLK_RETURN: release(platform::EditPhase::Submitted); break;
    case SDLK_ESCAPE: release(); break;
    default: field->press(key); break;
  }
  return true;
}

void Keyboard::type(std::string_view text) {
  if (FieldView* field = active()) field->type(text);
}

void Keyboard::compose(std::string_view text) {
  if (FieldView* field = active()) field->compose(text);
}

std::optional<Rect> Keyboard::caret() const {
  const FieldView* field = active();
  return field ? std::optional(field->caretOnStage()) : std::nullopt;
}

// Asks the scope afresh and climbs from the field to it. A field outside gets no keys but stays in
// field_.
FieldView* Keyboard::active() const {
  const engine::Group& scope = scope_();
  for (const engine::Node* node = field_.get(); node; node = node->parent()) {
    if (node == &scope) return field_.get();
  }
  return nullptr;
}

bool Keyboard::moveToNextField(bool backwards) {
  std::vector<FieldView*> fields;
  collectFields(scope_(), fields);
  if (fields.empty()) return false;
  // Top to bottom on the stage; fields at the same height keep their order in the tree.
  std::ranges::stable_sort(fields, {}, [](const FieldView* field) { return field->toStage({}).y; });
  if (backwards) std::ranges::reverse(fields);

  const auto current = std::ranges::find(fields, active());
  // With no active field, or at the last one, goes to the front of the list, which is the lowest
  // field when going backwards.
  const bool wraps = current == fields.end() || current + 1 == fields.end();
  FieldView& next = wraps ? *fields.front() : **(current + 1);
  giveTo(next);
  next.selectAll();
  return true;
}

}  // namespace desktop
