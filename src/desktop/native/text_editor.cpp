/*
 * Edits one line of text held as whole code points, so that places are plain indexes. The
 * selection lies between the anchor and the caret, in either order, and is empty where they meet.
 * Typing, cutting and erasing all go through the same replacement of the selection, which also
 * ends a composition and collapses the selection behind what was added. A composition is kept
 * apart from the text and merged only into the copy that is displayed.
 */
#include "desktop/native/text_editor.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace desktop {
namespace {

std::u32string oneLine(std::string_view text) {
  std::u32string line = base::decodeUtf8(text).value_or(U"");
  // A line that was copied whole, such as a password, brings its break along.
  while (line.ends_with(U'\n') || line.ends_with(U'\r')) line.pop_back();
  // Must come before the control characters are erased, or words on either side of a break would
  // run together. A carriage return is left to that step, so "a\r\nb" becomes "a b" with one
  // blank.
  std::ranges::replace_if(
      line, [](char32_t c) { return c == U'\n' || c == U'\t'; }, U' ');
  std::erase_if(line, [](char32_t c) { return c < U' ' || (c >= 0x7F && c < 0xA0); });
  return line;
}

// Accents and variation selectors, which belong to the character before them.
bool isMark(char32_t c) {
  return (c >= 0x300 && c <= 0x36F) || (c >= 0xFE00 && c <= 0xFE0F);
}

}  // namespace

std::string TextEditor::text() const {
  return base::encodeUtf8(text_);
}

TextEditor::Display TextEditor::display() const {
  Display shown{.characters = text_, .caret = caret_, .selection = selection()};
  if (isComposing()) {
    // With "abcd", 1 to 3 selected and "xyz" being composed, this shows "axyzd" with the caret at
    // 4 and the composition from 1 to 4.
    const auto [from, to] = selection();
    shown.characters.replace(from, to - from, composition_);
    shown.caret = from + composition_.size();
    shown.selection = {};
    shown.composition = {from, shown.caret};
  }
  // Comes last, so that composed characters are hidden too.
  if (masked_) std::ranges::fill(shown.characters, U'•');
  return shown;
}

void TextEditor::setText(std::string_view text) {
  std::u32string line = oneLine(text);
  if (line == text_) return;
  text_ = std::move(line);
  composition_.clear();
  moveCaret(text_.size(), false);
}

void TextEditor::insert(std::string_view text) {
  const auto [from, to] = selection();
  // What stays without the selection: 1990 characters with 5 selected keep 1985, which leaves room
  // for 15. The cap stops the subtraction below from wrapping round, as setText may leave a longer
  // text.
  const std::size_t kept = std::min(text_.size() - (to - from), kMostCharacters);
  const std::u32string added = oneLine(text).substr(0, kMostCharacters - kept);
  text_.replace(from, to - from, added);
  composition_.clear();
  moveCaret(from + added.size(), false);
}

void TextEditor::compose(std::string_view text) {
  composition_ = oneLine(text);
}

void TextEditor::press(Key key) {
  const auto [from, to] = selection();
  // A plain arrow on a selection goes to its near end rather than one step from the caret: with 1
  // to 4 selected, left gives 1 and right gives 4.
  const bool collapses = from != to && !key.shift && !key.control;
  switch (key.code) {
    case SDLK_LEFT: moveCaret(collapses ? from : previous(key.control), key.shift); break;
    case SDLK_RIGHT: moveCaret(collapses ? to : next(key.control), key.shift); break;
    case SDLK_HOME: moveCaret(0, key.shift); break;
    case SDLK_END: moveCaret(text_.size(), key.shift); break;
    case SDLK_BACKSPACE: eraseTowards(previous(key.control)); break;
    case SDLK_DELETE: eraseTowards(next(key.control)); break;
    case SDLK_a:
      if (key.control) selectAll();
      break;
    default: break;
  }
}

void TextEditor::moveCaret(std::size_t to, bool selecting) {
  caret_ = std::min(to, text_.size());
  if (!selecting) anchor_ = caret_;
}

void TextEditor::selectAll() {
  anchor_ = 0;
  caret_ = text_.size();
}

void TextEditor::selectWordAt(std::size_t place) {
  // Both ends start at the place and grow outwards: in "one two", place 5 selects 4 to 7.
  moveCaret(place, false);
  while (anchor_ > 0 && isInWord(anchor_ - 1)) --anchor_;
  while (caret_ < text_.size() && isInWord(caret_)) ++caret_;
}

std::string TextEditor::copy() const {
  const auto [from, to] = selection();
  return masked_ ? "" : base::encodeUtf8(text_.substr(from, to - from));
}

std::string TextEditor::cut() {
  std::string taken = copy();
  // A masked text copies as empty, so cutting leaves it as it was.
  if (!taken.empty()) insert("");
  return taken;
}

TextEditor::Range TextEditor::selection() const {
  return {std::min(anchor_, caret_), std::max(anchor_, caret_)};
}

// By word it passes the gap and then the word, so in "one two " it goes from 8 to 4. Otherwise it
// steps over marks to the character that carries them.
std::size_t TextEditor::previous(bool byWord) const {
  std::size_t place = caret_;
  if (byWord) {
    while (place > 0 && !isInWord(place - 1)) --place;
    while (place > 0 && isInWord(place - 1)) --place;
  } else if (place > 0) {
    --place;
    while (place > 0 && isMark(text_[place])) --place;
  }
  return place;
}

std::size_t TextEditor::next(bool byWord) const {
  std::size_t place = caret_;
  if (byWord) {
    while (place < text_.size() && !isInWord(place)) ++place;
    while (place < text_.size() && isInWord(place)) ++place;
  } else if (place < text_.size()) {
    ++place;
    while (place < text_.size() && isMark(text_[place])) ++place;
  }
  return place;
}

// A masked text is one word, so that the caret does not give away where its blanks are.
bool TextEditor::isInWord(std::size_t index) const {
  // Everything from 0xC0 up counts as a letter. That test also comes before isalnum, which is
  // undefined for values beyond an unsigned char.
  const char32_t c = text_[index];
  return masked_ || c >= 0xC0 || c == U'_' || std::isalnum(static_cast<int>(c)) != 0;
}

void TextEditor::eraseTowards(std::size_t place) {
  // An existing selection is erased as it is, and the place is ignored. Without one, the stretch
  // from the place to the caret becomes the selection; at the edge of the text it is empty.
  if (anchor_ == caret_) anchor_ = place;
  insert("");
}

}  // namespace desktop
