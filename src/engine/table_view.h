#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scroll_view.h"

namespace engine {

// Every touch on a row is a Press followed by one of the other two.
enum class RowPhase { Press, Tap, Cancel };

// A scrolling list whose rows exist only while they are in view.
class TableView : public ScrollView {
 public:
  struct Row {
    float height = 0;
    // Fills the row's group, whose origin is its top left. A spacer has none.
    std::function<void(Group& row)> onRender;
    std::function<void(Group& row, RowPhase phase)> onEvent;
  };

  TableView(Group& parent, Size size) : ScrollView(parent, size) {}

  // Replaces the rows, and stays where it was scrolled to as far as they reach.
  void setRows(std::vector<Row> rows);

 private:
  void onScrolled() override;
  Group& render(std::size_t index);

  std::vector<Row> rows_;
  // Where each row ends.
  std::vector<float> bottoms_;
  std::map<std::size_t, Group*> shown_;
};

}  // namespace engine
