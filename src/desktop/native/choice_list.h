#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/table_view.h"

namespace desktop {

// A scrolling list of names, under what a dialog's body holds so far.
class ChoiceList : public engine::Group {
 public:
  enum class Icon { Folder, Picture, Person, Unticked, Ticked };

  struct Item {
    std::string label;
    Icon icon;
    std::function<void()> onChoose;
  };

  // Half a row at the end shows that there are more.
  ChoiceList(engine::Group& body, float rowsInView);

  // Stays where it was scrolled to.
  void setItems(const std::vector<Item>& items);
  void scrollToTop() { table_.scrollTo(0); }

 private:
  engine::TableView& table_;
};

}  // namespace desktop
