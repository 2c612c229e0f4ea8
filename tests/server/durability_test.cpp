#include "tests/server/world.h"

namespace server::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// A server that writes to the disk, with its syncs held until the test lets them run.
class Durability : public World {
 protected:
  Durability() {
    options.syncToDisk = true;
    options.background = [this](Lane lane, const Job& job) {
      if (lane == Lane::Sync && isHolding) return syncs.push_back(job);
      job()();
    };
    restart();
    game = startMatch(alice, bob);
    isHolding = true;
  }

  // Whatever comes back, later or at once.
  std::shared_ptr<std::vector<Json>> handle(const Request& request) {
    auto replies = std::make_shared<std::vector<Json>>();
    server->handle(request, [replies](const Response& response) { replies->push_back(Json::parse(response.body)); });
    return replies;
  }

  void runSyncs() {
    while (!syncs.empty()) std::exchange(syncs, {}).front()()();
  }

  bool isHolding = false;
  std::vector<Job> syncs;
  Player alice = signUp("Alice");
  Player bob = signUp("Bob");
  std::string game;
};

TEST_F(Durability, AnswersNothingThatDependsOnACommitBeforeItIsSynced) {
  const std::string key = Json::parse(server->clientConfiguration())["live_subscribe_key"];
  const auto bobHears = handle(signedRequest(bob, "live/subscribe", {{"subscribe_key", key}, {"cursor", ""}}));
  const auto cursor = bobHears->at(0).at("cursor").get<std::string>();
  const auto bobWaits = handle(signedRequest(bob, "live/subscribe", {{"subscribe_key", key}, {"cursor", cursor}}));

  const auto started = handle(signedRequest(alice, "games/" + game + "/round_started", {{"round", "1"}}));
  EXPECT_THAT(*started, IsEmpty());
  EXPECT_THAT(syncs, SizeIs(1));
  // The opponent's poll has read the round as started, and so waits for the same sync.
  const auto polled = handle(signedRequest(bob, "games/games_and_invitations", {{"games", ""}, {"invites", ""}}));
  EXPECT_THAT(*polled, IsEmpty());
  EXPECT_THAT(*bobWaits, IsEmpty());

  runSyncs();
  EXPECT_THAT(*started, SizeIs(1));
  EXPECT_THAT(*polled, SizeIs(1));
  EXPECT_EQ(polled->at(0).at("games").at(0).at("opponent_playing"), 1);
  ASSERT_THAT(*bobWaits, SizeIs(1));
  EXPECT_THAT(bobWaits->at(0).at("messages"), SizeIs(1));

  // With nothing waiting for the disk, a reader is answered at once.
  EXPECT_THAT(*handle(signedRequest(bob, "games/games_and_invitations", {{"games", ""}, {"invites", ""}})), SizeIs(1));
  EXPECT_THAT(syncs, IsEmpty());
}

}  // namespace
}  // namespace server::test
