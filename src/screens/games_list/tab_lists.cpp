/*
 * Keeps the user's matches and invitations in memory, reads them again from the database only when
 * marked stale, and turns them into list items for one tab at a time.
 */
#include "screens/games_list/tab_lists.h"

#include <algorithm>
#include <utility>

namespace screens {

std::vector<ListItem> TabLists::getItems(int tab, platform::Timestamp now) {
  // The exchange reads and clears the flag in one step, so an unchanged list costs no further
  // query.
  if (std::exchange(gamesStale, false)) games_ = db_.GetTabledGames(userId_);
  if (std::exchange(invitationsStale, false)) invitations_ = db_.GetInvitations(userId_);

  std::vector<ListItem> items;
  items.reserve(getItemsCount(tab));
  if (tab == kInvitations) {
    for (const core::InvitationRecord& invitation : invitations_) items.push_back(itemOf(invitation, now));
  } else {
    // Tab 1 reads index 0 and tab 3 index 2.
    for (const core::GameRecord& game : games_.at(tab - 1)) items.push_back(itemOf(game, userId_, invitations_, now));
  }
  return items;
}

int TabLists::getItemsCount(int tab) const {
  return static_cast<int>(tab == kInvitations ? invitations_.size() : games_.at(tab - 1).size());
}

bool TabLists::hasUnread(int tab) const {
  return tab != kInvitations &&
         std::ranges::any_of(games_.at(tab - 1), [](const core::GameRecord& game) { return game.unread_messages > 0; });
}

}  // namespace screens
