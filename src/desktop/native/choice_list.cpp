/*
 * Shows items as rows of an icon and a label in a table set into a well, and calls an item's
 * `onChoose` when its row is tapped. Each item becomes a row of fixed height whose callbacks draw
 * it, tint it under the finger and pass on the tap.
 */
#include "desktop/native/choice_list.h"

#include "base/text.h"
#include "desktop/native/dialog.h"

namespace desktop {
namespace {

constexpr float kRowHeight = 32;
constexpr float kInset = 3;
constexpr float kRowWidth = Dialog::kBodyWidth - 2 * kInset;
constexpr float kLabelX = 36;
constexpr int kLongestLabel = 34;

// Two bars meet at the lower right corner, (3, 5), as a mirrored L; turning them by 42 degrees
// makes the tick.
void addTick(engine::Group& icon) {
  auto& tick = icon.add<engine::Group>();
  addRounded(tick, {-3, 2.5, 6, 2.5}, kWhite, 1);
  addRounded(tick, {0.5, -6, 2.5, 11}, kWhite, 1);
  tick.rotation = 42;
  tick.position = {0, -1};
}

void addIcon(engine::Group& row, ChoiceList::Icon kind) {
  auto& icon = row.add<engine::Group>();
  // The origin is the middle of the space left of the label, so the shapes below are placed around
  // zero.
  icon.position = {kLabelX / 2, kRowHeight / 2};
  switch (kind) {
    case ChoiceList::Icon::Folder:
      addRounded(icon, {-9, -8, 9, 6}, kGold.bottom, 2);
      addRounded(icon, {-9, -5, 18, 13}, {{0xff, 0xd7, 0x60}, {0xee, 0xa5, 0x2c}}, 2.5);
      break;
    case ChoiceList::Icon::Picture:
      addRounded(icon, {-9, -7.5, 18, 15}, kTeal, 2.5);
      addRounded(icon, {2, -5, 4.5, 4.5}, kGold.top, 2.25);
      addRounded(icon, {-7, 1.5, 14, 4}, kSand, 2);
      break;
    case ChoiceList::Icon::Person:
      addRounded(icon, {-4, -9, 8, 8}, kBlue, 4);
      addRounded(icon, {-7.5, 0, 15, 8.5}, kBlue, 4);
      break;
    case ChoiceList::Icon::Unticked:
      // The white square is 1.5 smaller on every side, which leaves the faint one showing as a
      // border.
      addRounded(icon, {-9, -9, 18, 18}, kFaintInk, 5);
      addRounded(icon, {-7.5, -7.5, 15, 15}, kWhite, 3.5);
      break;
    case ChoiceList::Icon::Ticked:
      addRounded(icon, {-9, -9, 18, 18}, kBlue, 5);
      addTick(icon);
      break;
  }
}

void renderRow(engine::Group& row, const ChoiceList::Item& item) {
  // Must stay the row's first child and a rectangle: the row's event handler takes the front child
  // as the background to tint.
  addRounded(row, {0, 0, kRowWidth, kRowHeight}, kClear, 4);
  row.add<engine::Rectangle>(Rect{kLabelX, kRowHeight - 0.5F, kRowWidth - kLabelX, 0.5}, kRule);
  addIcon(row, item.icon);
  // A label of 34 stays whole; one of 35 keeps its first 33 and gains the ellipsis, which makes 34
  // again.
  const bool isLong = base::utf8Length(item.label) > kLongestLabel;
  row.add<engine::Text>({.string = isLong ? base::utf8Prefix(item.label, kLongestLabel - 1) + "…" : item.label,
                         .font = plainFont(14),
                         .color = kInk,
                         .shrinkToWidth = kRowWidth - kLabelX - 4,
                         .anchor = kLeft,
                         .position = {kLabelX, kRowHeight / 2}});
}

engine::TableView::Row rowFor(const ChoiceList::Item& item) {
  // The callbacks hold copies of the item and its action, so they outlast the list given to
  // setItems.
  return {.height = kRowHeight,
          .onRender = [item](engine::Group& row) { renderRow(row, item); },
          .onEvent =
              [onChoose = item.onChoose](engine::Group& row, engine::RowPhase phase) {
                auto& background = static_cast<engine::Rectangle&>(*row.children().front());
                // Every phase but Press clears the tint, so it goes whether the touch ends as a
                // tap or not.
                background.fill = phase == engine::RowPhase::Press ? kSand : kClear;
                // Later, since choosing may replace the rows, this one with them.
                if (phase == engine::RowPhase::Tap) row.after(0ms, onChoose);
              }};
}

engine::TableView& addTable(engine::Group& list, float height) {
  // The well is higher than the table by the inset above and below: 6 in all.
  addWell(list, {0, 0, Dialog::kBodyWidth, height + 2 * kInset});
  auto& table = list.add<engine::TableView>(Size{kRowWidth, height});
  table.position = {kInset, kInset};
  return table;
}

}  // namespace

// `rowsInView` may be a fraction: 4.5 gives a height of 144, which cuts a row in half at the edge.
ChoiceList::ChoiceList(engine::Group& body, float rowsInView)
    : Group(body), table_(addTable(*this, rowsInView * kRowHeight)) {
  position.y = below(body);
}

void ChoiceList::setItems(const std::vector<Item>& items) {
  std::vector<engine::TableView::Row> rows;
  std::ranges::transform(items, std::back_inserter(rows), rowFor);
  table_.setRows(std::move(rows));
}

}  // namespace desktop
