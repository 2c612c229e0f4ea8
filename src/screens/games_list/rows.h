#pragma once

#include "modals/player_row.h"
#include "screens/games_list/list_item.h"
#include "screens/screen.h"

namespace screens {

// Draws the rows of the games list, and does what their touches ask for.
class Rows {
 public:
  // Both are called after the cache has changed, and only while `screen` lasts.
  struct Listener {
    uix::Action onGamesChanged;
    uix::Action onInvitationsChanged;
  };

  Rows(const Context& context, engine::Group& screen, const Listener& listener);

  // A row no longer looks as its item says. Whoever draws them afresh clears it.
  bool needRedraw = false;

  // `item` must last as long as the row.
  engine::TableView::Row rowOf(const ListItem& item);

 private:
  void renderRow(engine::Group& view, const ListItem& item);
  void addScore(uix::PlayerRow& row, const ListItem& item);
  void addFinishedButtons(uix::PlayerRow& row, const ListItem& item);
  void addInvitationButtons(uix::PlayerRow& row, const ListItem& item);
  void addBadges(uix::PlayerRow& row, const ListItem& item);

  void onRowTouch(const ListItem& item);
  void gotoGame(const std::string& id);
  void rematch(const std::string& opponentId, uix::Button& button);
  void onDeleteButtonTouch(const std::string& id);
  void onRevokeButtonTouch(const std::string& id);
  void onRejectButtonTouch(const std::string& id);
  void onDeclined();
  void explainRandomRequests();

  const Context& context_;
  const uix::Context& ui_;
  services::Services& services_;
  engine::Group& screen_;
  Listener listener_;
};

}  // namespace screens
