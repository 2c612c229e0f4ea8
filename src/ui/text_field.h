#pragma once

#include <optional>
#include <string>

#include "engine/native_view.h"
#include "ui/context.h"
#include "ui/pressable.h"

namespace uix {

// A native one-line field with a placeholder. What the player typed is kept apart from what the field shows, so no
// text can be mistaken for the placeholder.
class TextField : public engine::NativeView {
 public:
  struct Options {
    // The placeholder.
    std::string text;
    float width = 240;
    float height = 30;
    platform::InputType inputType = platform::InputType::Default;
    // Masks what is typed, but not the placeholder.
    bool isSecure = false;
    // The device's inputFontSize unless given.
    std::optional<float> size;
    Point position;
    // The return key calls both, in this order.
    Action onEnded;
    Action onSubmit;
  };

  TextField(engine::Group& parent, const Context& ui, Options options);

  // Empty while the placeholder shows.
  const std::string& text() const { return typed_; }
  bool isEmpty() const { return typed_.empty(); }

  void setText(std::string text);

  // Ends the editing and shows the placeholder again.
  void reset();

 private:
  platform::TextField& field() const { return static_cast<platform::TextField&>(control()); }
  void onEdit(platform::EditPhase phase);
  void endEditing();
  void refresh();

  platform::Native& native_;
  Options options_;
  std::string typed_;
  bool isEditing_ = false;
};

TextField& newTextField(const Context& ui, engine::Group& parent, TextField::Options options);

}  // namespace uix
