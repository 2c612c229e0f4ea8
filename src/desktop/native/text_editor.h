#pragma once

#include <string>
#include <string_view>

#include "desktop/native/key.h"

namespace desktop {

// One line of text being edited, apart from how it is drawn. Places count characters, never bytes.
class TextEditor {
 public:
  static constexpr std::size_t kMostCharacters = 2000;

  struct Range {
    std::size_t from = 0;
    std::size_t to = 0;

    friend bool operator==(Range, Range) = default;
  };

  // What a field shows: bullets for a masked text, and what is being composed in place of the selection.
  struct Display {
    std::u32string characters;
    std::size_t caret = 0;
    Range selection;
    Range composition;
  };

  std::string text() const;
  Display display() const;

  // Puts the caret at the end, unless the text is the same.
  void setText(std::string_view text);
  void setMasked(bool masked) { masked_ = masked; }

  // Replaces the selection. Line breaks and tabs become blanks, and other control characters are left out.
  void insert(std::string_view text);

  // What an input method has so far. It is no part of the text until it is inserted.
  void compose(std::string_view text);
  bool isComposing() const { return !composition_.empty(); }

  // The keys that move, select and delete.
  void press(Key key);

  void moveCaret(std::size_t to, bool selecting);
  void selectAll();
  void selectWordAt(std::size_t place);

  // Both give nothing of a masked text.
  std::string copy() const;
  std::string cut();

 private:
  Range selection() const;
  std::size_t previous(bool byWord) const;
  std::size_t next(bool byWord) const;
  bool isInWord(std::size_t index) const;
  void eraseTowards(std::size_t place);

  std::u32string text_;
  std::u32string composition_;
  std::size_t caret_ = 0;
  // The selection's other end.
  std::size_t anchor_ = 0;
  bool masked_ = false;
};

}  // namespace desktop
