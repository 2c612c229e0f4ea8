/*
 * Lays out a dialog as a card over a shade and runs its buttons and keys. The constructor stacks
 * header, body and buttons, then puts a frame behind them once the total height is known, and
 * slides the card into place. Any way out, by button or Escape, goes through closeThen, which
 * removes the dialog before calling the action. The free functions at the end fill a body from the
 * top, each one measuring what is already there.
 */
#include "desktop/native/dialog.h"

#include "engine/scroll_view.h"
#include "engine/stage.h"

namespace desktop {
namespace {

constexpr float kMargin = 17;
constexpr float kWidth = Dialog::kBodyWidth + 2 * kMargin;
constexpr float kRadius = 16;
constexpr float kRim = 3.5;
constexpr float kGap = 14;
constexpr float kButtonGap = 8;
constexpr float kScreenMargin = 20;

void addFrame(engine::Group& card, float headerHeight, float height) {
  auto& frame = card.add<engine::Group>();
  // The frame is added last, when the height is known, but has to lie behind the contents.
  frame.toBack();
  addPlate(frame, {0, 0, kWidth, height}, kPaper, kRadius);
  const float width = kWidth - 2 * kRim;
  const float squareFrom = headerHeight / 2;
  const Color middle = kWater.at(0.5);
  addRounded(frame, {kRim, kRim, width, headerHeight - kRim}, kWater, kRadius - kRim);
  // Squares off the lower corners of the rounded header. With a header of 42, the rounded part
  // runs from 3.5 to 42 and this covers 21 to 42, starting from the gradient's middle colour so
  // that the two blend.
  frame.add<engine::Rectangle>(Rect{kRim, squareFrom, width, squareFrom}, engine::Paint{middle, kWater.bottom});
  frame.add<engine::Rectangle>(Rect{kRim, headerHeight - 2, width, 2}, kGold);
  frame.add<engine::Rectangle>(Rect{kRim, headerHeight, width, 4}, engine::Paint{{0, 0, 0, 50}, kClear});
}

// Shows that there is more to read, and how much.
void addScrollBar(engine::Group& card, engine::ScrollView& view, float contentHeight) {
  const Rect area = view.bounds();
  // The share in view sets both the bar's length and its travel. With 300 of 600 in view it is
  // 0.5: the bar is 150 long, and scrolling by the full 300 moves it 150, to the bottom of the
  // area.
  const float share = area.height / contentHeight;
  auto& bar = addRounded(card, {area.right() + 5, area.y, 3, area.height * share}, kFaintInk, 1.5);
  bar.eachFrame(
      [&bar, &view, share, home = bar.position.y](Duration) { bar.position.y = home + view.offset() * share; });
}

}  // namespace

Dialog::Dialog(engine::Group& parent, Options options) : Modal(parent), onDismiss_(std::move(options.onDismiss)) {
  addShade(*this, 0.6);
  const Rect& screen = stage().screen();
  auto& card = add<Group>();

  const float headerHeight = addHeader(card, options);
  // The buttons come before the body because their height decides how much room the body gets.
  // There must be at least one choice: the footer is measured from the last button, and the
  // highlight wraps by their number.
  Group& buttons = addButtons(card, options.choices);
  const float footerHeight = buttons.children().back()->bounds().bottom() + kGap - 2;
  // What the screen leaves for the body after both margins, header, footer and the gaps above and
  // below the body.
  const float room = screen.height - 2 * kScreenMargin - headerHeight - footerHeight - 2 * kGap;
  // addBody gives the body's lower edge on the card, and the buttons move to a gap below it.
  buttons.position = {kMargin, addBody(card, options, headerHeight + kGap, room) + kGap};
  const float height = buttons.position.y + footerHeight;
  addFrame(card, headerHeight, height);
  highlight(options.highlighted);

  const Point home = Rect::around(screen.center(), {kWidth, std::round(height)}).at(kTopLeft);
  // Starts 14 below its resting place and rises into it.
  card.position = home + Point{0, 14};
  card.transition({.time = 180ms, .ease = engine::Ease::OutBack, .position = home});
}

void Dialog::press(Key key) {
  // Adds the number of buttons before taking one away, as the index is unsigned. With three
  // buttons and the first highlighted this is 0 + 3 - 1 = 2, the last.
  const std::size_t previous = highlighted_ + buttons_.size() - 1;
  switch (key.code) {
    case SDLK_RETURN: button(highlighted_).press(); break;
    case SDLK_ESCAPE: closeThen(onDismiss_); break;
    case SDLK_TAB: highlight(key.shift ? previous : highlighted_ + 1); break;
    case SDLK_RIGHT:
    case SDLK_DOWN: highlight(highlighted_ + 1); break;
    case SDLK_LEFT:
    case SDLK_UP: highlight(previous); break;
    default: break;
  }
}

// Returns the header's height: 42 for a title alone, or down to 8 below the note when there is
// one.
float Dialog::addHeader(engine::Group& card, const Options& options) {
  constexpr float kTitleHeight = 42;
  addEmbossed(card, options.title, 19, {kMargin, 2, kBodyWidth, kTitleHeight - 2});
  if (options.sandboxNote.empty()) return kTitleHeight;

  auto& note = card.add<engine::Text>({.string = "SANDBOX  ·  " + options.sandboxNote,
                                       .font = strongFont(10.5),
                                       .color = Color{0xff, 0xe9, 0x96},
                                       .shrinkToWidth = kBodyWidth,
                                       .anchor = kTop,
                                       .position = {kWidth / 2, kTitleHeight - 8}});
  return std::round(note.bounds().bottom() + 8);
}

float Dialog::addBody(engine::Group& card, const Options& options, float top, float room) {
  auto& body = card.add<Group>();
  // The buttons exist by now, so the fill may already reach them through the dialog, to disable
  // one for instance.
  options.fill(*this, body);
  const float height = below(body, 0);
  // The body has to be filled before it can be measured. If it fits it stays directly on the card;
  // otherwise it moves into a scroll view exactly as tall as the room, and the card grows no
  // further.
  if (height <= room) {
    body.position = {kMargin, top};
    return top + height;
  }
  auto& view = card.add<engine::ScrollView>(Size{kBodyWidth, room});
  view.position = {kMargin, top};
  view.content().insert(body);
  view.setContentHeight(height);
  addScrollBar(card, view, height);
  return top + room;
}

// Side by side while their labels fit, otherwise one under another.
engine::Group& Dialog::addButtons(engine::Group& card, const std::vector<Choice>& choices) {
  const auto count = static_cast<float>(choices.size());
  // Two choices get (252 - 8) / 2 = 122 each, so both labels must be narrower than 108 to stand in
  // a row. One label that is too wide stacks them all.
  const float share = (kBodyWidth - kButtonGap * (count - 1)) / count;
  const bool inRow = std::ranges::all_of(choices, [&](const Choice& choice) {
    return stage().canvas().measureText(choice.label, strongFont(15)).width < share - 14;
  });

  auto& buttons = card.add<Group>();
  Rect area{0, 0, inRow ? share : kBodyWidth, Button::kHeight};
  for (const Choice& choice : choices) {
    // Kept in the order of the choices, which is what button(index) and the highlight count by.
    // The action is copied into the button because the options do not outlive the constructor.
    buttons_.push_back(&buttons.add<Button>(
        {.label = choice.label, .area = area, .enamel = choice.enamel, .onPress = [this, action = choice.onPress] {
           closeThen(action);
         }}));
    if (inRow) {
      area.x += share + kButtonGap;
    } else {
      area.y += Button::kHeight + kButtonGap;
    }
  }
  return buttons;
}

void Dialog::highlight(std::size_t index) {
  // Wraps past the end: with three buttons, index 3 highlights the first.
  highlighted_ = index % buttons_.size();
  for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setHighlighted(i == highlighted_);
}

// An empty action is allowed and just closes the dialog.
void Dialog::closeThen(const std::function<void()>& action) {
  remove();
  if (action) action();
}

float below(const engine::Group& body, float gap) {
  // An empty body gives 0 without the gap, so the first thing sits at the very top.
  return body.children().empty() ? 0 : std::ceil(body.localBounds().bottom()) + gap;
}

void addParagraph(engine::Group& body, std::string text, ParagraphStyle style) {
  // Nothing is added for an empty text, so it leaves no gap either.
  if (text.empty()) return;
  body.add<engine::Text>({.string = std::move(text),
                          .font = style.font,
                          .color = style.color,
                          .width = Dialog::kBodyWidth,
                          .align = style.align,
                          .anchor = kTopLeft,
                          .position = {0, below(body)}});
}

void addQuotation(engine::Group& body, std::string text, float fontSize) {
  constexpr float kPadding = 10;
  const float top = below(body);
  auto& lines = body.add<engine::Text>({.string = std::move(text),
                                        .font = plainFont(fontSize),
                                        .color = kInk,
                                        .width = Dialog::kBodyWidth - 2 * kPadding,
                                        .height = 150,
                                        .anchor = kTopLeft,
                                        .position = {kPadding, top + kPadding}});
  // The well is sized from the laid out text and so is added after it; without toFront() below, it
  // would cover the text. Grown by the padding, it starts at `top` and spans the body's full
  // width.
  addWell(body, lines.bounds().grownBy(kPadding));
  lines.toFront();
}

}  // namespace desktop
