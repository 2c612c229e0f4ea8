#pragma once

#include <vector>

#include "screens/games_list/empty_tab.h"
#include "screens/games_list/rows.h"

namespace screens {

// The glass box under the tabs: the rows of one tab, or the Wumpet when it has none.
class ListBox : public engine::Group {
 public:
  ListBox(Group& parent, const uix::Context& ui, Rect area, Rows& rows);

  // The list stays where it was scrolled to. Items that read as before are not drawn again, so a poll without news
  // cannot take a row from under the finger.
  void updateList(std::vector<ListItem> items);
  // For another tab: back to the top, with a new tip.
  void startOver();

 private:
  Rows& rows_;
  std::vector<ListItem> items_;
  EmptyTab& emptyTab_;
  engine::TableView& table_;
};

}  // namespace screens
