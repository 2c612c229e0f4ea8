/*
 * Declares a text field that keeps its text in a TextEditor and draws only the part that fits. The
 * application uses the setters and show, while the Keyboard calls beginEditing, then passes keys
 * and text, and finishes with endEditing.
 */
#pragma once

#include <vector>

#include "desktop/native/control_view.h"
#include "desktop/native/text_editor.h"
#include "engine/shapes.h"
#include "platform/native.h"

namespace desktop {

// Only named here, because keyboard.h itself includes this header.
class Keyboard;

// A one-line text field.
class FieldView : public ControlView {
 public:
  // The font size is in points.
  FieldView(engine::Group& parent, Keyboard& keyboard, platform::TextField::Options options);

  void show(Rect frame, float opacity) override;

  std::string text() const { return editor_.text(); }
  void setText(std::string_view text);
  void setTextColor(Color color);
  void setMasked(bool masked);
  void selectAll();

  // From the Keyboard.
  void beginEditing();
  // `how` is passed on to onEdit_, which tells a submitted text from editing that merely ended.
  void endEditing(platform::EditPhase how);
  void press(Key key);
  void type(std::string_view text);
  void compose(std::string_view text);
  bool isComposing() const { return editor_.isComposing(); }
  Rect caretOnStage() const { return stageTransform().apply(caretArea_); }

 private:
  void layOut() override;
  void scrollToCaret(const TextEditor::Display& shown);
  void addLine(const TextEditor::Display& shown);
  void addCaret(engine::Group& line, std::size_t place);

  void follow(const Touch& touch);
  void edit(const std::function<void()>& change);
  void useClipboard(SDL_Keycode code);
  void report(platform::EditPhase phase) const;

  Rect textArea() const;
  float widthOf(std::u32string_view characters) const;
  float xOf(std::size_t place) const;
  std::size_t placeAt(float x) const;

  Keyboard& keyboard_;
  platform::Font font_;
  std::function<void(platform::EditPhase)> onEdit_;
  TextEditor editor_;
  Color color_ = kBlack;
  bool isEditing_ = false;
  // Empty until the first click.
  std::optional<Duration> lastClick_;
  std::size_t lastClickPlace_ = 0;

  // The first character in view, and where it and those after it begin. Only these are ever drawn.
  std::size_t first_ = 0;
  // Relative to the start of the text area, and never empty: the first is always 0.
  std::vector<float> edges_{0};
  // In the field's own coordinates; caretOnStage converts it.
  Rect caretArea_;
};

}  // namespace desktop
