/*
 * Keeps only the visible rows of a long list alive as nodes. setRows turns the row heights into
 * running bottoms, onScrolled searches these for the range in view, removes rows outside it and
 * has render build the newcomers. Each RowView turns raw touches into the phases its row's onEvent
 * expects.
 */
#include "engine/table_view.h"

#include <algorithm>
#include <utility>

#include "engine/shapes.h"

namespace engine {
namespace {

// A finger that has wandered this far from where it went down is swiping, not choosing.
constexpr float kSwipeDistance = 24;

class RowView : public Group {
 public:
  RowView(Group& parent, float width, TableView::Row row) : Group(parent), row_(std::move(row)) {
    add<Rectangle>(Rect{0, 0, width, row_.height});
    if (row_.onEvent) onTouch = [this](const Touch& touch) { return handleTouch(touch); };
  }

 private:
  bool handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
      takeFocus();
      pressed_ = true;
      row_.onEvent(*this, RowPhase::Press);
      return true;
    }
    const bool swiped = !Rect::around(touch.start, {}).grownBy(kSwipeDistance).contains(touch.position);
    // Clearing pressed_ first means that one Press gets a single Tap or Cancel. After a swipe has
    // cancelled it, further moves and the lift do nothing.
    if (pressed_ && (swiped || touch.phase != TouchPhase::Moved)) {
      pressed_ = false;
      row_.onEvent(*this, touch.phase == TouchPhase::Ended && !swiped ? RowPhase::Tap : RowPhase::Cancel);
    }
    return true;
  }

  TableView::Row row_;
  bool pressed_ = false;
};

}  // namespace

void TableView::setRows(std::vector<Row> rows) {
  content().removeChildren();
  shown_.clear();
  rows_ = std::move(rows);
  bottoms_.clear();
  float height = 0;
  for (const Row& row : rows_) bottoms_.push_back(height += row.height);
  setContentHeight(height);
}

void TableView::onScrolled() {
  const auto rowAt = [this](float y) {
    return static_cast<std::size_t>(std::ranges::upper_bound(bottoms_, y) - bottoms_.begin());
  };
  // With bottoms 50, 100, 150, an offset of 60 gives row 1. An offset of exactly 50 does too, as a
  // bottom belongs to the next row.
  const std::size_t first = rowAt(offset());
  const std::size_t end = std::min(rowAt(offset() + localBounds().height) + 1, rows_.size());

  std::erase_if(shown_, [&](const auto& shown) {
    const bool gone = shown.first < first || shown.first >= end;
    if (gone) shown.second->remove();
    return gone;
  });
  // Rows still in view keep their group, so onRender runs again only for a row that had left.
  for (std::size_t index = first; index < end; ++index) {
    if (!shown_.contains(index)) shown_[index] = &render(index);
  }
}

Group& TableView::render(std::size_t index) {
  const Row& row = rows_[index];
  Group& view = content().add<RowView>(localBounds().width, row);
  view.position.y = bottoms_[index] - row.height;
  if (row.onRender) row.onRender(view);
  return view;
}

}  // namespace engine
