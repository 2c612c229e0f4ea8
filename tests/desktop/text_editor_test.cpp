/*
 * Checks the text editor without a window: keys, pasted text and compositions go in, and picture
 * turns what the editor would display into a string with the caret or selection marked. Comparing
 * such strings tests text and position together. Where the displayed text differs from the real
 * one, as with a mask or a composition, text() is compared as well.
 */
#include "desktop/native/text_editor.h"

#include <gmock/gmock.h>

#include "base/text.h"

namespace desktop {
namespace {

constexpr Key kLeft{SDLK_LEFT}, kRight{SDLK_RIGHT}, kHome{SDLK_HOME}, kBackspace{SDLK_BACKSPACE}, kDelete{SDLK_DELETE};

// Keeps the control flag, as control keeps shift, so the two can be nested in either order.
constexpr Key shift(Key key) {
  return {key.code, key.control, true};
}

constexpr Key control(Key key) {
  return {key.code, true, key.shift};
}

// A caret is "|", and a selection stands in brackets.
std::string picture(const TextEditor& editor) {
  auto [characters, caret, selection, composition] = editor.display();
  if (selection.from == selection.to) return base::encodeUtf8(characters.insert(caret, U"|"));
  // The closing bracket goes in first. Inserting at the front would move the later position by
  // one.
  return base::encodeUtf8(characters.insert(selection.to, U"]").insert(selection.from, U"["));
}

TEST(TextEditor, KeysMoveSelectAndDeleteWholeCharacters) {
  struct Case {
    std::string text;
    std::vector<Key> keys;
    std::string expected;
  };
  // A letter and its combining accent go together, in both directions. Right on a selection moves
  // to its end without stepping further, giving "abc|d". Deleting back by a word takes the
  // punctuation after it as well.
  const std::vector<Case> cases{
      {"Zoë🙂", {kBackspace, kLeft}, "Zo|ë"},
      {"Zoe\u0308", {kBackspace}, "Zo|"},
      {"e\u0308x", {kHome, kDelete}, "|x"},
      {"", {kBackspace, kDelete, kLeft, kRight}, "|"},
      {"ab", {kDelete, kHome, kBackspace}, "|ab"},
      {"abcd", {kLeft, shift(kLeft), shift(kLeft)}, "a[bc]d"},
      {"abcd", {kLeft, shift(kLeft), shift(kLeft), kRight}, "abc|d"},
      {"abcd", {kLeft, shift(kHome), kDelete}, "|d"},
      {"good día, ", {control(kBackspace)}, "good |"},
      {"one two", {kHome, control(shift(kRight))}, "[one] two"},
      {"one two", {control({SDLK_a})}, "[one two]"},
  };
  for (const Case& each : cases) {
    TextEditor editor;
    editor.setText(each.text);
    for (const Key key : each.keys) editor.press(key);
    EXPECT_EQ(picture(editor), each.expected);
  }
}

TEST(TextEditor, WhatIsPastedBecomesOneLineOfLimitedLength) {
  TextEditor editor;
  editor.setText("say hello there");
  editor.selectWordAt(6);
  EXPECT_EQ(editor.cut(), "hello");
  // The tab and the inner line break each become one space, while the control character and the
  // final line break vanish. The invalid bytes on the next line add nothing.
  editor.insert("a\tb\r\nc\x01\r\n");
  editor.insert("\xFF\xFE");
  EXPECT_EQ(picture(editor), "say a b c| there");

  editor.insert(std::string(100'000, 'x'));
  EXPECT_EQ(editor.text().size(), TextEditor::kMostCharacters);
  // What exceeds the limit is cut from the pasted part, so the text after the caret survives.
  EXPECT_TRUE(editor.text().ends_with("x there"));
}

TEST(TextEditor, ACompositionIsShownButIsNoTextUntilInserted) {
  TextEditor editor;
  editor.setText("ab");
  // Selects "b". The composition is shown in its place, but "b" leaves the text only when the
  // insert comes.
  editor.press(shift(kLeft));
  editor.compose("にほ");
  EXPECT_EQ(picture(editor), "aにほ|");
  EXPECT_EQ(editor.text(), "ab");
  editor.insert("日本");
  EXPECT_EQ(picture(editor), "a日本|");
}

TEST(TextEditor, AMaskedTextGivesNothingAway) {
  TextEditor editor;
  editor.setMasked(true);
  editor.setText("é b");
  // A step by word selects all three characters, because stopping at the space would show where
  // the words are.
  editor.press(control(shift(kLeft)));
  EXPECT_EQ(picture(editor), "[•••]");
  EXPECT_EQ(editor.copy() + editor.cut(), "");
  EXPECT_EQ(editor.text(), "é b");
}

}  // namespace
}  // namespace desktop
