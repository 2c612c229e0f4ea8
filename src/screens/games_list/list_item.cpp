/*
 * Turns match and invitation records into the ListItem values that the rows are drawn from. Both
 * itemOf functions work out every text and mark beforehand, from the record and the time passed
 * in, and keep no state. Two items can thus be compared to learn whether a row would read
 * differently. A match takes one of two paths: a finished one gets its outcome, a running one its
 * progress, score and mark.
 */
#include "screens/games_list/list_item.h"

#include <fmt/format.h>

#include "base/ranges.h"
#include "core/translations.h"
#include "core/utils.h"

namespace screens {
namespace {

using core::GameRecord;
using core::InvitationRecord;

constexpr int kNameLength = 16;
constexpr int kAgedDays = 4;

struct Totals {
  std::int64_t mine = 0;
  std::int64_t theirs = 0;
};

// The opponent's rounds count only once the player has played them too.
Totals totalsOf(const GameRecord& game) {
  Totals totals;
  for (std::size_t round = 0; round < game.my_rounds.size(); ++round) {
    totals.mine += game.my_rounds[round].result;
    // With my results 10 and 20 against 15, 5 and 30, the totals are 30 and 20: the third result
    // stays out. A round that the opponent has yet to play adds nothing.
    if (round < game.opponent_rounds.size()) totals.theirs += game.opponent_rounds[round].result;
  }
  return totals;
}

// A tie is tested before the resignation, so a resigned match that counts as tied still shows its
// score, as in "You tied 30 to 30".
std::string outcomeOf(const GameRecord& game, bool isWon, Totals totals) {
  const bool isTied = game.winner == GameRecord::kTie;
  if (game.status == GameRecord::kResigned && !isTied) {
    return isWon ? "Opponent resigned and lost" : "You resigned and lost";
  }
  const std::string_view decided = isWon ? "WON" : "LOST";
  return fmt::format("You {} {} to {}", isTied ? "tied" : decided, totals.mine, totals.theirs);
}

// The first match wins, so somebody playing right now hides the round count. Unequal numbers of
// rounds mean that one side is ahead; only when they are equal does a positive status give the
// completed round.
std::string progressOf(const GameRecord& game) {
  if (game.opponent_playing > 0) return core::t("row.opponent_started");
  if (game.me_playing > 0) return core::t("row.you_started");
  if (game.my_rounds.size() != game.opponent_rounds.size()) return fmt::format("Round {} started.", game.roundToPlay());
  if (game.status > 0) return fmt::format("Round {} completed.", game.status);
  return core::t("row.not_started");
}

// Playing outranks age: a match last updated a week ago is not marked as aged while either side
// plays. Exactly 4 days already count as aged.
ListItem::Mark markOf(const GameRecord& game, platform::Timestamp now) {
  if (game.opponent_playing > 0 || game.me_playing > 0) return ListItem::Mark::Playing;
  return core::Utils::getDaysAgo(now, game.updated) >= kAgedDays ? ListItem::Mark::Aged : ListItem::Mark::None;
}

// Being received is tested first and settles the kind, whatever the type says.
ListItem::Kind kindOf(const InvitationRecord& invitation) {
  if (invitation.isReceived()) return ListItem::Kind::Received;
  return invitation.type == InvitationRecord::kSent ? ListItem::Kind::Sent : ListItem::Kind::RandomRequest;
}

}  // namespace

ListItem itemOf(const GameRecord& game, const std::string& userId, std::span<const InvitationRecord> invitations,
                platform::Timestamp now) {
  // `isWon` is false for a tie as well as for a loss, so outcomeOf has to look at the winner
  // itself.
  ListItem item{.id = game.id,
                .playerId = game.opponent_id,
                .name = core::Utils::Shorten(game.opponent_name, kNameLength),
                .isWon = game.winner == userId,
                .hasUnread = game.unread_messages > 0};
  const Totals totals = totalsOf(game);
  if (game.finished) {
    item.kind = ListItem::Kind::Finished;
    item.status = outcomeOf(game, item.isWon, totals);
    // An invitation's `image` is matched with the opponent's id; the other itemOf uses the same
    // field as the player's id.
    item.hasInvited = base::contains(invitations, game.opponent_id, &InvitationRecord::image);
  } else {
    // The kind is not set here, so a running match relies on the default in ListItem.
    item.status = progressOf(game);
    item.score = fmt::format("{} : {}", totals.mine, totals.theirs);
    item.mark = markOf(game, now);
  }
  return item;
}

ListItem itemOf(const InvitationRecord& invitation, platform::Timestamp now) {
  return {.kind = kindOf(invitation),
          .id = invitation.id,
          .playerId = invitation.image,
          .name = core::Utils::Shorten(invitation.name, kNameLength),
          .status = fmt::format("{} {} ago", core::t(invitation.isReceived() ? "row.invited_you" : "row.you_invited"),
                                core::Utils::getTimeDiff(now, invitation.time, " hours", " days"))};
}

}  // namespace screens
