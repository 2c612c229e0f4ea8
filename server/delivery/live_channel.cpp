/*
 * Answers a poll at once when its cursor is behind the stored messages, and otherwise parks it
 * until a message for that user, the time limit or too many newer polls end it. Messages and waits
 * lie in maps ordered by user and number, each with a queue of expiries that tick empties from the
 * front. No lock guards them, so publish, wait and tick must not overlap.
 */
#include "server/delivery/live_channel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "base/json.h"
#include "base/text.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kLongestWait = 25s;
constexpr auto kMessageLifetime = 2min;
constexpr std::size_t kMostWaitsOfUser = 16;

std::string messageOf(const Notice& notice, const std::string& id) {
  // In the order of Notice::Type, whose value is the index.
  constexpr const char* kTypeNames[] = {"update", "round_started", "notify", "chat"};
  base::Json message = {{"pub_id", id},
                        {"type", kTypeNames[static_cast<int>(notice.type)]},
                        {"game_id", notice.gameId ? std::to_string(notice.gameId) : ""}};
  if (!notice.message.empty()) message["message"] = notice.message;
  return base::dumpJson(message);
}

}  // namespace

void LiveChannel::publish(const Notice& notice, Time now) {
  const Key key(notice.userId, ++lastMessage_);
  const std::string message = messages_[key] = messageOf(notice, cursorAt(lastMessage_));
  messageExpiries_.push_back({now + kMessageLifetime, key});
  // The message is stored and counted first, so the cursor in this answer already covers it.
  // waitsOf returns copies of the keys, since endWait takes entries out of the map.
  for (const Key& wait : waitsOf(notice.userId)) endWait(wait, responseOf({message}));
}

void LiveChannel::wait(const std::string& userId, const std::string& cursor, Respond respond, Time now) {
  if (cursor.empty()) return respond(responseOf({}));
  if (const auto missed = messagesAfter(userId, cursor); !missed.empty()) return respond(responseOf(missed));

  const Key key(userId, ++lastWait_);
  waits_[key] = std::move(respond);
  waitExpiries_.push_back({now + kLongestWait, key});

  // Every change of screen abandons a wait, so the oldest is the least likely to have a listener.
  if (const auto waits = waitsOf(userId); waits.size() > kMostWaitsOfUser) endWait(waits.front(), responseOf({}));
}

void LiveChannel::tick(Time now) {
  // The front expires first because every entry adds the same lifetime to `now`, which must not
  // run back.
  for (; !messageExpiries_.empty() && messageExpiries_.front().at <= now; messageExpiries_.pop_front()) {
    lastForgotten_ = messageExpiries_.front().key.second;
    messages_.erase(messageExpiries_.front().key);
  }
  for (; !waitExpiries_.empty() && waitExpiries_.front().at <= now; waitExpiries_.pop_front()) {
    endWait(waitExpiries_.front().key, responseOf({}));
  }
}

std::string LiveChannel::newRunName() {
  return base::hex(base::randomBytes(4)) + '-';
}

std::string LiveChannel::cursorAt(std::int64_t number) const {
  return run_ + std::to_string(number);
}

std::vector<std::string> LiveChannel::messagesAfter(const std::string& userId, const std::string& cursor) const {
  const auto seen = cursor.starts_with(run_) ? base::parseInteger(cursor.substr(run_.size())) : std::nullopt;
  std::vector<std::string> missed;
  // With 5 the last forgotten, cursor 4 has a gap and 5 has none, as 6 and later are still held. A
  // cursor of another run leaves `seen` empty, so it gets the gap and then every stored message of
  // the user.
  if (!seen || *seen < lastForgotten_) missed.push_back(messageOf({}, cursorAt(lastMessage_) + "-gap"));
  for (auto at = messages_.upper_bound({userId, seen.value_or(0)}); at != messages_.end() && at->first.first == userId;
       ++at) {
    missed.push_back(at->second);
  }
  return missed;
}

Response LiveChannel::responseOf(const std::vector<std::string>& messages) const {
  return {.body =
              fmt::format(R"({{"cursor":"{}","messages":[{}]}})", cursorAt(lastMessage_), fmt::join(messages, ","))};
}

void LiveChannel::endWait(const Key& key, const Response& response) {
  // Taken out before it is called, so a wait is answered once; an expiry left behind for it finds
  // nothing here.
  if (const auto wait = waits_.extract(key)) wait.mapped()(response);
}

std::vector<LiveChannel::Key> LiveChannel::waitsOf(const std::string& userId) const {
  std::vector<Key> keys;
  for (auto at = waits_.lower_bound({userId, 0}); at != waits_.end() && at->first.first == userId; ++at) {
    keys.push_back(at->first);
  }
  return keys;
}

}  // namespace server
