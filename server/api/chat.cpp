/*
 * Opens, writes and reads the chat of a match. Each handler starts from `ownMatch`, which gives
 * the match with the caller's seat as `mine` and the opponent's as `theirs`. The `unread` count of
 * a seat links the handlers: `post` raises the opponent's and `read` clears the caller's.
 */
#include "server/api/chat.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "server/api/matches.h"
#include "server/api/records.h"
#include "server/api/stock.h"
#include "server/data/names.h"

namespace server::chat {
namespace {

constexpr std::int64_t kPrice = 3;
constexpr int kLongestMessage = 500;
constexpr int kMessagesShown = 100;

Match matchWithChat(const Call& call) {
  Match match = matches::ownMatch(call, call.text("game_id"));
  // Premium belongs to the caller and the flag to the match, so a premium player may write while
  // an opponent without premium cannot yet answer.
  if (!call.user.premium && !match.chatEnabled) refuse("The chat is not enabled in this game.");
  return match;
}

}  // namespace

Outcome enable(Call& call) {
  Match match = matches::ownMatch(call, call.pathId);
  // A chat that is already enabled is not charged for again, and the reply shows the stock either
  // way.
  if (!match.chatEnabled) {
    if (!call.user.premium) stock::charge(call, kPrice);
    match.chatEnabled = true;
    saveUser(call.db, call.user);
    saveMove(call.db, match);
    call.publish({.userId = match.theirs.userId, .gameId = match.id});
  }
  return reply(stockJson(call.user));
}

Outcome post(Call& call) {
  Match match = matchWithChat(call);
  const std::string text = call.text("msg");
  if (!isPlainText(text, 1, kLongestMessage)) {
    refuse(fmt::format("A message must be plain text of at most {} characters.", kLongestMessage));
  }
  call.db.run("INSERT INTO messages (match_id, side, text, sent) VALUES (?, ?, ?, ?)",
              {match.id, match.mine.side, text, call.now});
  ++match.theirs.unread;
  saveMove(call.db, match);
  // With `theirs.hidden` set, the message is stored and counted as unread, but no alert goes out.
  if (match.theirs.hidden) return emptyReply();
  call.alert({.userId = match.theirs.userId,
              .type = Notice::Type::Chat,
              .message = fmt::format("{} sent you a message", call.user.name),
              .gameId = match.id});
  return emptyReply();
}

Outcome read(Call& call) {
  Match match = matchWithChat(call);
  // Writes only if something was unread, so repeated reads cost no update.
  if (std::exchange(match.mine.unread, 0) > 0) saveMove(call.db, match);

  base::Json messages = base::Json::array();
  // Newest first; what lies beyond the hundred stays stored but is not sent.
  Rows rows = call.db.query("SELECT side, text, sent FROM messages WHERE match_id = ? ORDER BY id DESC LIMIT ?",
                            {match.id, kMessagesShown});
  std::int64_t side = 0;
  std::int64_t sent = 0;
  for (std::string text; rows.next(side, text, sent);) {
    const Seat& sender = side == match.mine.side ? match.mine : match.theirs;
    messages.push_back({{"msg", text}, {"from", sender.userId}, {"when", sent}});
  }
  return reply(messages);
}

}  // namespace server::chat
