#include "screens/games_list/list_box.h"

#include <utility>

#include "engine/shapes.h"

namespace screens {
namespace {

// Rows slide under the top edge of the box.
constexpr float kRim = 1;

}  // namespace

ListBox::ListBox(Group& parent, const uix::Context& ui, Rect area, Rows& rows)
    : Group(parent),
      rows_(rows),
      emptyTab_(add<EmptyTab>(ui, area)),
      table_(add<engine::TableView>(Size{area.width, area.height - kRim})) {
  constexpr float kPlantsHeight = 30;
  table_.place(kBottom, area.at(kBottom));

  auto& glass = add<engine::Image>(ui.frame("menu/list_box"), area.size());
  glass.position = area.center();
  glass.toBack();
  add<engine::Image>(ui.image("bg_box_bottom.png")).place(kTop, area.at(kBottom) - Point{0, kPlantsHeight});
}

void ListBox::updateList(std::vector<ListItem> items) {
  if (!std::exchange(rows_.needRedraw, false) && items == items_) return;
  items_ = std::move(items);
  emptyTab_.isVisible = items_.empty();

  std::vector<engine::TableView::Row> rows{{.height = 10}};
  for (const ListItem& item : items_) rows.push_back(rows_.rowOf(item));
  // The last row can be scrolled clear of the plants on the ledge.
  rows.push_back({.height = 16});
  table_.setRows(std::move(rows));
}

void ListBox::startOver() {
  table_.scrollTo(0);
  emptyTab_.chooseTip();
}

}  // namespace screens
