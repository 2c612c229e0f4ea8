/*
 * Fetches and sends a match's chat messages by signed requests, and clears the match's unread
 * count when its messages are asked for.
 */
#include "services/chat.h"

#include "core/record_json.h"
#include "services/notices.h"

namespace services {

Chat::Chat(const uix::Context& ui, DbManager& db, Session& session, Net& net)
    : ui_(ui), db_(db), session_(session), net_(net) {}

void Chat::getMessages(const std::string& gameId,
                       std::function<void(const std::vector<core::ChatMessage>&)> onMessages) {
  // The count is cleared without waiting for the reply, so it stays cleared if the fetch fails.
  // The match in memory is touched only if it is the one asked about; the cached row is updated
  // either way.
  if (auto& game = ui_.state.current_game; game && game->id == gameId) game->unread_messages = 0;
  db_.SetUnreadMessages(gameId, 0);
  net_.AsyncSigned(net_.server("messages/all"), session_.form().add("game_id", gameId),
                   [onMessages = std::move(onMessages)](const ServerReply& reply) {
                     const auto messages = core::chatMessagesFrom(reply.json());
                     // A reply that yields no messages looks the same as an empty conversation,
                     // and neither calls the listener.
                     if (!messages.empty()) onMessages(messages);
                   });
}

void Chat::send(const std::string& gameId, const std::string& text, std::function<void()> onSent) {
  net_.AsyncSigned(net_.server("messages/create"), session_.form().add("game_id", gameId).add("msg", text),
                   [this, onSent = std::move(onSent)](const ServerReply& reply) {
                     if (!reply.isDecoded()) return notifyError(ui_, generalFailure());
                     tell(onSent);
                   });
}

}  // namespace services
