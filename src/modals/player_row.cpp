/*
 * Lays out a plank for one player and the table that holds such planks. The room left on a plank
 * is tracked as a single right edge: each button takes a slot off it, and the texts are shrunk to
 * what lies between the avatar and that edge. Texts added before a button would therefore run
 * under it.
 */
#include "modals/player_row.h"

#include "modals/avatar.h"
#include "modals/modal_window.h"
#include "ui/style.h"
#include "ui/text.h"

namespace uix {
namespace {

constexpr Point kAvatar{28.5, PlayerRow::kMiddle};
constexpr float kTextLeft = 61;
constexpr float kGap = 5;

}  // namespace

PlayerRow::PlayerRow(Group& row, const DialogContext& context, const Options& options)
    : Group(row), ui_(context.ui), width_(options.width), freeRight_(options.width - kGap) {
  // A plank 288 wide starts at x 10 of the 308-wide row.
  position.x = (kListWidth - width_) / 2;
  auto& plank = add<engine::Image>(ui_.frame(options.background));
  plank.size.width = width_;
  plank.anchor = kTopLeft;
  const auto addAvatar = options.isSocial ? newSocialAvatar : newAvatar;
  addAvatar(context, *this, options.playerId, kAvatar);
}

// On a 288 plank the edge starts at 283. Reserving 40 moves it to 243 and returns x 263, the
// middle of the slot.
Point PlayerRow::reserve(float width) {
  freeRight_ -= width;
  return {freeRight_ + width / 2, kMiddle};
}

Button& PlayerRow::addButton(Button::Options options) {
  // The gap is split between the button's two sides, so neighbouring buttons stand 5 apart.
  options.position = reserve(options.images.normal.size.width + kGap);
  return add<Button>(std::move(options));
}

Button& PlayerRow::addButton(std::string_view frame, Action onRelease) {
  return addButton({.images = buttonFrames(ui_, frame), .onRelease = std::move(onRelease)});
}

// The strip spans only the slots reserved so far, so call this after the last button. It goes to
// the back so that the buttons still get their own touches.
void PlayerRow::shieldButtons() {
  const float left = freeRight_ - kGap;
  auto& strip = add<engine::Rectangle>(Rect{left, 0, width_ + kGap - left, kHeight});
  strip.toBack();
  // With the focus here, a drag still scrolls the list.
  strip.onTouch = [&strip](const Touch& touch) {
    if (touch.phase == TouchPhase::Began) strip.takeFocus();
    return true;
  };
}

void PlayerRow::addTexts(const std::string& name, const std::string& caption) {
  // With a caption, the name rises from y 27 to 20 and the caption goes at 36.
  ShadowText::Options text{.string = name,
                           .font = core::bold,
                           .fontSize = 14,
                           .shrinkToWidth = freeRight_ - kTextLeft - 2,
                           .anchor = kLeft,
                           .position = {kTextLeft, caption.empty() ? kMiddle : kMiddle - 7}};
  add<ShadowText>(text);
  if (caption.empty()) return;
  text.string = caption;
  text.fontSize = 8.5;
  text.textColor = kCaption;
  text.position.y = kMiddle + 9;
  add<ShadowText>(text);
}

engine::TableView::Row playerTableRow(std::function<void(engine::Group&)> onRender, Action onChoose) {
  engine::TableView::Row row{.height = PlayerRow::kHeight, .onRender = std::move(onRender)};
  if (!onChoose) return row;
  row.onEvent = [onChoose = std::move(onChoose)](engine::Group& view, engine::RowPhase phase) {
    view.alpha = phase == engine::RowPhase::Cancel ? 1 : 0.9F;
    if (phase == engine::RowPhase::Tap) onChoose();
  };
  return row;
}

PlayerList::PlayerList(Group& body, float height) : TableView(body, {PlayerRow::kListWidth, height}) {
  place(kBottom, ModalWindow::kBody.at(kBottom));
}

void PlayerList::show(std::vector<Row> rows) {
  // Judged before the two spacer rows go in, as the list is never empty after them.
  isVisible = !rows.empty();
  rows.insert(rows.begin(), {.height = 3.5});
  rows.push_back({.height = 20});
  setRows(std::move(rows));
}

}  // namespace uix
