// The live channel's cursor, which a client hands back as it was given, or as anyone makes it up. An input is a few
// steps, one a line:
//
//   publish USER GAME TEXT   a message for the user
//   wait USER CURSOR         "#" in the cursor stands for that of the last reply, "$" for the run's name
//   tick SECONDS             the clock goes on
//
// What must hold: every wait is answered once, and within 25 seconds; a cursor that a reply gave reads as the place
// where that reply left off, so that it brings each newer message of the user once and waits when there is none; one
// that is not the channel's brings the gap's "update" and the messages kept, and waits for nothing.

#include <charconv>
#include <deque>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "fuzz/script.h"
#include "fuzz/target.h"
#include "server/delivery/live_channel.h"

namespace {

using namespace std::chrono_literals;
using server::Time;

constexpr Time kStart = std::chrono::sys_days(std::chrono::year(2030) / 1 / 2);
constexpr auto kLongestWait = 25s;
constexpr auto kMessageLifetime = 2min;
constexpr std::size_t kMostWaitsOfUser = 16;

struct Published {
  std::string userId;
  std::int64_t number = 0;
  Time at;
};

struct Wait {
  std::string userId;
  Time at;
  int answers = 0;
  std::vector<std::string> pubIds;
  std::string cursor;
};

std::optional<std::int64_t> integerIn(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// What the channel must do, told apart from how it does it.
class Model {
 public:
  void play(const std::string& line) {
    const fuzz::Step step(line);
    const fuzz::Step rest(step.rest);
    if (step.word == "publish") {
      const fuzz::Step game(rest.rest);
      publish(rest.word, integerIn(game.word).value_or(0), game.rest);
    } else if (step.word == "wait") {
      wait(rest.word, cursorOf(rest.rest));
    } else if (step.word == "tick") {
      tick(std::chrono::seconds(std::clamp<std::int64_t>(integerIn(rest.word).value_or(0), 0, 1000)));
    }
  }

  // Nothing hangs: once the longest wait has passed, every wait has had its answer.
  void finish() {
    tick(kLongestWait);
    for (const Wait& wait : waits_) fuzz::require(wait.answers == 1, "every wait is answered once");
  }

 private:
  std::string cursorOf(const std::string& text) {
    std::string cursor;
    for (const char c : text) {
      if (c == '#') {
        cursor += lastCursor_;
      } else if (c == '$') {
        cursor += run();
      } else {
        cursor += c;
      }
    }
    return cursor;
  }

  std::string run() const { return lastCursor_.substr(0, lastCursor_.rfind('-') + 1); }

  void publish(const std::string& userId, std::int64_t gameId, const std::string& text) {
    published_.push_back({.userId = userId, .number = ++lastNumber_, .at = now_});
    channel_.publish({.userId = userId, .message = text, .gameId = gameId}, now_);
    for (Wait* wait : pendingOf(userId)) {
      fuzz::require(wait->pubIds == std::vector{run() + std::to_string(lastNumber_)},
                    "a waiting client is given the new message alone");
    }
    std::erase_if(pending_, [&](const Wait* wait) { return wait->userId == userId; });
  }

  void wait(const std::string& userId, const std::string& cursor) {
    const auto expected = expectedAnswer(userId, cursor);
    Wait& wait = waits_.emplace_back(Wait{.userId = userId, .at = now_});
    channel_.wait(
        userId, cursor, [this, &wait](const server::Response& response) { answer(wait, response); }, now_);
    if (!expected.empty() || cursor.empty()) {
      fuzz::require(wait.answers == 1 && wait.pubIds == expected,
                    "a wait that something is kept for is answered at once with what is newer than its cursor");
      return;
    }
    fuzz::require(wait.answers == 0, "a wait with nothing newer than its cursor waits");
    pending_.push_back(&wait);
    if (const auto waiting = pendingOf(userId); waiting.size() > kMostWaitsOfUser) {
      fuzz::require(waiting.front()->answers == 1 && waiting.front()->pubIds.empty(),
                    "a user's oldest wait is given up for a newer one");
      std::erase(pending_, waiting.front());
    }
  }

  // What is newer than the cursor, after the gap's "update" when the channel has forgotten some of it.
  std::vector<std::string> expectedAnswer(const std::string& userId, const std::string& cursor) const {
    if (cursor.empty()) return {};
    const auto seen = cursor.starts_with(run()) ? integerIn(cursor.substr(run().size())) : std::nullopt;
    std::vector<std::string> pubIds;
    if (!seen || *seen < lastForgotten_) pubIds.push_back(run() + std::to_string(lastNumber_) + "-gap");
    for (const Published& message : published_) {
      if (message.userId == userId && message.number > seen.value_or(0)) {
        pubIds.push_back(run() + std::to_string(message.number));
      }
    }
    return pubIds;
  }

  void tick(std::chrono::seconds time) {
    now_ += time;
    channel_.tick(now_);
    for (; !published_.empty() && published_.front().at + kMessageLifetime <= now_; published_.pop_front()) {
      lastForgotten_ = published_.front().number;
    }
    std::erase_if(pending_, [&](const Wait* wait) {
      if (wait->at + kLongestWait > now_) return false;
      fuzz::require(wait->answers == 1 && wait->pubIds.empty(), "a wait ends without messages after 25 seconds");
      return true;
    });
    for (const Wait* wait : pending_) fuzz::require(wait->answers == 0, "a wait ends only when it is due");
  }

  std::vector<Wait*> pendingOf(const std::string& userId) const {
    std::vector<Wait*> waiting;
    for (Wait* wait : pending_) {
      if (wait->userId == userId) waiting.push_back(wait);
    }
    return waiting;
  }

  void answer(Wait& wait, const server::Response& response) {
    fuzz::require(++wait.answers == 1, "a wait is answered once");
    const auto reply = base::parseJson(response.body);
    fuzz::require(reply && reply->is_object(), "an answer is a JSON object");
    const auto cursor = base::textAt(*reply, "cursor");
    fuzz::require(cursor.has_value(), "an answer has a cursor");
    for (const base::Json& message : base::elementsOf(base::memberOf(*reply, "messages"))) {
      const auto pubId = base::textAt(message, "pub_id");
      fuzz::require(pubId && base::textAt(message, "type") && base::textAt(message, "game_id"),
                    "a message has its id, its type and its game");
      if (pubId->ends_with("-gap")) {
        fuzz::require(!message.contains("message") && base::textAt(message, "game_id")->empty() &&
                          base::textAt(message, "type") == "update",
                      "the gap is an update of no game and without a text");
      }
      wait.pubIds.push_back(*pubId);
    }
    wait.cursor = lastCursor_ = *cursor;
    fuzz::require(*cursor == run() + std::to_string(lastNumber_), "an answer's cursor stands after the last message");
  }

  server::LiveChannel channel_;
  Time now_ = kStart;
  std::int64_t lastNumber_ = 0;
  std::int64_t lastForgotten_ = 0;
  std::deque<Published> published_;
  std::deque<Wait> waits_;
  std::vector<Wait*> pending_;
  std::string lastCursor_;
};

}  // namespace

fuzz::Misses fuzz::play(std::string_view input) {
  Model model;
  // An empty cursor tells the run's name, and where it stands.
  model.play("wait nobody ");
  for (const std::string& line : fuzz::linesOf(input)) model.play(line);
  model.finish();
  return {};
}
