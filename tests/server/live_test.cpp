/*
 * Follows one long poll of Alice's at a time: listen sends the last cursor, and the callback
 * stores the next one with the types of the messages. The answer may come within the call or
 * later, when another player acts or the clock moves. The constructor's own listen fetches the
 * first cursor, so a test begins with a place to wait from.
 */
#include "tests/server/world.h"

namespace server::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LiveChannel : public World {
 protected:
  LiveChannel() { listen(); }

  // One wait of Alice's, from the cursor of the last answer.
  void listen() {
    // Empty means that the wait is still open; an empty list means that it was answered without
    // news.
    heard.reset();
    const std::string key = Json::parse(server->clientConfiguration())["live_subscribe_key"];
    server->handle(signedRequest(alice, "live/subscribe", {{"subscribe_key", key}, {"cursor", cursor}}),
                   [this](const Response& response) {
                     const Json reply = Json::parse(response.body);
                     cursor = reply.at("cursor");
                     heard.emplace();
                     for (const Json& message : reply.at("messages")) heard->push_back(message.at("type"));
                   });
  }

  Player alice = signUp("Alice");
  Player bob = signUp("Bob");
  std::string cursor;
  std::optional<std::vector<std::string>> heard;
};

TEST_F(LiveChannel, WaitsForTheUsersOwnNewsOrUntilItsTimeIsUp) {
  listen();
  // News for Cleo must not wake Alice, whose wait then ends at 25 seconds.
  invite(bob, signUp("Cleo"));
  advance(24s);
  EXPECT_FALSE(heard);
  advance(1s);
  EXPECT_THAT(heard.value(), IsEmpty());

  listen();
  invite(bob, alice);
  EXPECT_THAT(heard.value(), ElementsAre("notify"));
}

TEST_F(LiveChannel, LosesNothingBetweenTwoWaits) {
  const std::string id = startMatch(bob, alice);
  playRound(bob, id, 1, 100);
  post(bob, "messages/create", {{"game_id", id}, {"msg", "Hi"}});
  // These events came before the wait and are handed over at once; the moved cursor keeps the next
  // wait from repeating them.
  listen();
  EXPECT_THAT(heard.value(), ElementsAre("notify", "round_started", "update", "chat"));
  listen();
  EXPECT_FALSE(heard);
}

TEST_F(LiveChannel, SaysNothingOfAChatThatTheUserHasDeleted) {
  const std::string id = startMatch(alice, bob);
  post(alice, "games/" + id + "/resign");
  post(alice, "games/" + id + "/delete");
  // The first wait collects what came before, so that the second stays open unless the chat
  // message wakes it.
  listen();
  listen();
  post(bob, "messages/create", {{"game_id", id}, {"msg", "Hi"}});
  EXPECT_FALSE(heard);
}

TEST_F(LiveChannel, AsksForAPollWhenMessagesMayHaveBeenLost) {
  invite(bob, alice);
  advance(2min);
  // The cursor is now too old to continue from, so a single "update" replaces the lost "notify". A
  // cursor from before a restart gets the same answer.
  listen();
  EXPECT_THAT(heard.value(), ElementsAre("update"));
  restart();
  listen();
  EXPECT_THAT(heard.value(), ElementsAre("update"));
  listen();
  EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace server::test
