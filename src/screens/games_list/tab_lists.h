#pragma once

#include <string>
#include <vector>

#include "screens/games_list/list_item.h"
#include "services/db_manager.h"

namespace screens {

// What the four tabs hold: the user's turn, the opponent's turn, finished matches and invitations. Tabs count from 1.
class TabLists {
 public:
  static constexpr int kTabs = 4;
  static constexpr int kInvitations = 4;

  TabLists(services::DbManager& db, std::string userId) : db_(db), userId_(std::move(userId)) {}

  // Whoever changes the cache sets these.
  bool gamesStale = true;
  bool invitationsStale = true;

  // Reloads every stale list first, whichever tab is asked for.
  std::vector<ListItem> getItems(int tab, platform::Timestamp now);
  // These two tell of the lists as they are held.
  int getItemsCount(int tab) const;
  bool hasUnread(int tab) const;

 private:
  services::DbManager& db_;
  std::string userId_;
  services::TabledGames games_;
  std::vector<core::InvitationRecord> invitations_;
};

}  // namespace screens
