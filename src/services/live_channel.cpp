#include "services/live_channel.h"

#include <algorithm>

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
  subscriber_ = std::move(subscriber);
  gamesocket_.subscribe();
}

void LiveChannel::unsubscribe() {
  gamesocket_.unsubscribe();
}

void LiveChannel::onMessage(const ChannelMessage& message) {
  live_errors_ = 0;
  if (message.pub_id && !handle_live_message(*message.pub_id)) return;
  if (message.type == ChannelMessage::Type::Chat) db_.SetUnreadMessages(message.game_id, 1);
  // A copy, since the subscriber may give way to another.
  tell(std::function(subscriber_.onMessage), message);
}

void LiveChannel::onError() {
  if (++live_errors_ < kErrorsBeforeRebuild) return;
  live_errors_ = 0;
  gamesocket_.subscribe();
  tell(std::function(subscriber_.onLost));
}

bool LiveChannel::handle_live_message(const std::string& id) {
  if (std::ranges::find(handled_live_messages_, id) != handled_live_messages_.end()) return false;
  handled_live_messages_.push_front(id);
  if (handled_live_messages_.size() > kRememberedMessages) handled_live_messages_.pop_back();
  return true;
}

}  // namespace services
