/*
 * Draws a one-line text field and turns touches, keys and composed text into changes of its
 * TextEditor. Whatever changes, the field is rebuilt by layOut, which first picks the stretch of
 * characters in view and then draws the line from it. The Keyboard starts and ends the editing; a
 * touch asks it for that. The application hears of the start, the end and changes typed by the
 * user through report, but not of changes it makes itself with setText.
 */
#include "desktop/native/field_view.h"

#include "base/text.h"
#include "desktop/native/keyboard.h"
#include "desktop/native/theme.h"
#include "desktop/sdl.h"
#include "engine/stage.h"

namespace desktop {
namespace {

using platform::EditPhase;

constexpr float kPadding = 8;
constexpr Duration kDoubleClick = 350ms;
constexpr Color kSelection{0x35, 0xc4, 0xc0, 110};

}  // namespace

FieldView::FieldView(engine::Group& parent, Keyboard& keyboard, platform::TextField::Options options)
    : ControlView(parent), keyboard_(keyboard), font_(plainFont(options.fontSize)), onEdit_(std::move(options.onEdit)) {
  onTouch = [this](const Touch& touch) {
    follow(touch);
    return true;
  };
}

void FieldView::show(Rect frame, float opacity) {
  ControlView::show(frame, opacity);
  // The Keyboard does not check whether its field is visible, so a hidden one would go on taking
  // what is typed.
  if (!isVisible && isEditing_) keyboard_.release();
}

void FieldView::setText(std::string_view text) {
  // Does not go through edit, so an onEdit_ callback can set the text without being called again
  // for it.
  editor_.setText(text);
  layOut();
}

void FieldView::setTextColor(Color color) {
  color_ = color;
  layOut();
}

void FieldView::setMasked(bool masked) {
  editor_.setMasked(masked);
  layOut();
}

void FieldView::selectAll() {
  editor_.selectAll();
  layOut();
}

void FieldView::beginEditing() {
  // Set before laying out, since the halo, selection and caret are drawn only while editing.
  isEditing_ = true;
  layOut();
  report(EditPhase::Began);
}

void FieldView::endEditing(EditPhase how) {
  isEditing_ = false;
  // Drops an unfinished composition and also redraws the field without its caret. The report comes
  // last, so the callback finds the field settled.
  compose("");
  report(how);
}

void FieldView::press(Key key) {
  edit([&] {
    editor_.press(key);
    // A control key goes to the editor as well as to the clipboard, within one edit, so a cut or
    // paste is reported once and a copy not at all.
    if (key.control) useClipboard(key.code);
  });
}

void FieldView::type(std::string_view text) {
  edit([&] { editor_.insert(text); });
}

void FieldView::compose(std::string_view text) {
  editor_.compose(text);
  layOut();
}

void FieldView::layOut() {
  removeChildren();
  // Before the first show the area is empty and the padding makes the width negative, so there is
  // nothing to draw.
  if (!isAlive() || textArea().width <= 0) return;
  if (isEditing_) addRounded(*this, area().grownBy(2), kSelection, 9);
  auto& border = addWell(*this, area());
  if (isEditing_) border.fill = kAccent;

  const TextEditor::Display shown = editor_.display();
  scrollToCaret(shown);
  addLine(shown);
}

void FieldView::scrollToCaret(const TextEditor::Display& shown) {
  const std::u32string_view all = shown.characters;
  const float room = textArea().width;
  // The lowest start from which everything up to `end` still fits.
  const auto earliestThatShows = [&](std::size_t end) {
    std::size_t from = end;
    while (from > 0 && widthOf(all.substr(from - 1, end - from + 1)) <= room) --from;
    return from;
  };
  // Scrolling further than this would put the caret off the left side, or leave blank room at the
  // right that earlier characters could fill.
  const std::size_t latest = std::min(shown.caret, earliestThatShows(all.size()));
  // Moves only as far as needed. Take 12 characters of width 10 and room for 50: with the caret at
  // 12 the view starts at 7; going back to 9 leaves it there, and going to 5 makes it start at 5.
  // A field not being edited shows its beginning.
  first_ = isEditing_ ? std::min(std::max(first_, earliestThatShows(shown.caret)), latest) : 0;

  // Each edge is the width of the whole run from first_, not a sum of single characters. The last
  // may lie beyond the room, so a partly visible character is drawn and then clipped: with room
  // for 50 and widths of 10 the edges run from 0 to 60.
  edges_ = {0};
  while (edges_.back() <= room && first_ + edges_.size() <= all.size()) {
    edges_.push_back(widthOf(all.substr(first_, edges_.size())));
  }
}

void FieldView::addLine(const TextEditor::Display& shown) {
  const Rect box = textArea();
  auto& line = add<Group>();
  line.clip = Clip{{box.x - 1, 0, box.width + 2, area().height}};
  const auto addBand = [&](TextEditor::Range range, float y, float height, Color color) {
    line.add<engine::Rectangle>(Rect{xOf(range.from), y, xOf(range.to) - xOf(range.from), height}, color);
  };

  if (isEditing_) addBand(shown.selection, box.y, box.height, kSelection);
  addBand(shown.composition, box.bottom() - 1, 1, color_);
  // There is one more edge than there are characters in view.
  line.add<engine::Text>({.string = base::encodeUtf8(shown.characters.substr(first_, edges_.size() - 1)),
                          .font = font_,
                          .color = color_,
                          .anchor = kLeft,
                          .position = box.at(kLeft)});
  if (isEditing_) addCaret(line, shown.caret);
}

void FieldView::addCaret(engine::Group& line, std::size_t place) {
  caretArea_ = {xOf(place) - 0.5F, textArea().y, 1.5, textArea().height};
  auto& caret = line.add<engine::Rectangle>(caretArea_, kAccent);
  // Lit for just over half of each second, and dark while the field is outside the Keyboard's
  // scope, as under a dialog.
  caret.tween({.time = 1s, .endless = true},
              [this, &caret](float share) { caret.isVisible = share < 0.55F && keyboard_.caret().has_value(); });
}

void FieldView::follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) keyboard_.giveTo(*this);
  // Gaining the keyboard runs the application's callback, which may have removed the field.
  if (!isEditing_ || !isAlive()) return;
  const std::size_t place = placeAt(toLocal(touch.position).x);
  if (touch.phase == TouchPhase::Began) {
    // Needs the same place as well as a short time, so two quick clicks in different spots just
    // move the caret. Only the other branch takes the focus that dragging asks for below.
    const bool isSecondClick = lastClick_ && now() - *lastClick_ < kDoubleClick && place == lastClickPlace_;
    if (isSecondClick) {
      editor_.selectWordAt(place);
    } else {
      editor_.moveCaret(place, false);
      takeFocus();
    }
    lastClick_ = now();
    lastClickPlace_ = place;
  } else if (touch.phase == TouchPhase::Moved && hasFocus()) {
    editor_.moveCaret(place, true);
  }
  layOut();
}

void FieldView::edit(const std::function<void()>& change) {
  const std::string before = text();
  change();
  layOut();
  // Moving the caret or selecting redraws the field but is not reported, as the text is the same.
  if (text() != before) report(EditPhase::Editing);
}

void FieldView::useClipboard(SDL_Keycode code) {
  // SDL hands over a copy of the clipboard that the caller must free with SDL_free.
  if (code == SDLK_v && SDL_HasClipboardText()) editor_.insert(Handle<char, SDL_free>(SDL_GetClipboardText()).get());
  if (code != SDLK_c && code != SDLK_x) return;
  const std::string taken = code == SDLK_x ? editor_.cut() : editor_.copy();
  // With nothing taken, the clipboard keeps what it had.
  if (!taken.empty()) SDL_SetClipboardText(taken.c_str());
}

void FieldView::report(EditPhase phase) const {
  if (onEdit_ && isAlive()) onEdit_(phase);
}

Rect FieldView::textArea() const {
  return Rect::around(area().center() + Point{0, 0.5}, {area().width - 2 * kPadding, font_.size * 1.2F});
}

float FieldView::widthOf(std::u32string_view characters) const {
  return stage().canvas().measureText(base::encodeUtf8(characters), font_).width;
}

float FieldView::xOf(std::size_t place) const {
  // Places out of view are pulled to the nearest edge, so a selection that reaches beyond the view
  // is drawn up to it. edges_ is never empty, so the index holds.
  return kPadding + edges_[std::clamp(place, first_, first_ + edges_.size() - 1) - first_];
}

// Beyond the left end lies the character before those in view, so that a drag scrolls there too.
std::size_t FieldView::placeAt(float x) const {
  if (x < 0 && first_ > 0) return first_ - 1;
  // With edges 0, 10 and 20, an x of 19 is 11, 1 and 9 away from them, so it gives the second
  // place in view.
  const auto nearest = std::ranges::min_element(edges_, {}, [&](float edge) { return std::abs(kPadding + edge - x); });
  return first_ + static_cast<std::size_t>(nearest - edges_.begin());
}

}  // namespace desktop
