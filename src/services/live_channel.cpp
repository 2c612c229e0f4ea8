/*
 * Filters what a channel client receives before it reaches the subscriber, and renews the
 * subscription after a run of errors. A message clears the error count, is compared with the ids
 * handled lately, is marked unread if it is chat, and is then passed on. The remembered ids
 * outlast a change of subscriber.
 */
#include "services/live_channel.h"

#include "base/ranges.h"
#include "services/notices.h"

namespace services {
namespace {

constexpr std::size_t kRememberedMessages = 50;
constexpr int kErrorsBeforeRebuild = 30;

}  // namespace

LiveChannel::LiveChannel(const uix::Context& ui, DbManager& db, const Session& session, const Net& net)
    : db_(db),
      gamesocket_(ui, session, net,
                  {.onMessage = [this](const ChannelMessage& message) { onMessage(message); },
                   .onError = [this] { onError(); }}) {}

void LiveChannel::connectLiveChannel(Subscriber subscriber) {
  // Set before subscribing, so that the first message finds its subscriber.
  subscriber_ = std::move(subscriber);
  gamesocket_.subscribe();
}

void LiveChannel::unsubscribe() {
  gamesocket_.unsubscribe();
}

void LiveChannel::onMessage(const ChannelMessage& message) {
  // Comes before the repeat check, because a repeat also proves that the channel delivers.
  live_errors_ = 0;
  if (message.pub_id && !handle_live_message(*message.pub_id)) return;
  if (message.type == ChannelMessage::Type::Chat) db_.SetUnreadMessages(message.game_id, 1);
  tell(subscriber_.onMessage, message);
}

void LiveChannel::onError() {
  // Errors 1 to 29 are only counted. The 30th resets the count, so a channel that stays down is
  // rebuilt after every 30 errors.
  if (++live_errors_ < kErrorsBeforeRebuild) return;
  live_errors_ = 0;
  gamesocket_.subscribe();
  tell(subscriber_.onLost);
}

bool LiveChannel::handle_live_message(const std::string& id) {
  if (base::contains(handled_live_messages_, id)) return false;
  handled_live_messages_.push_front(id);
  // The 51st id pushes out the oldest; a repeat of that one would then pass as new.
  if (handled_live_messages_.size() > kRememberedMessages) handled_live_messages_.pop_back();
  return true;
}

}  // namespace services
