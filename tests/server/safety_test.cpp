/*
 * Sends a test server requests that ought to gain nothing: wrong signatures, impossible scores,
 * repeats, writes that fail, and calls made during maintenance. The fixture prepares a running
 * match between alice and bob, with eve as the outsider. Tests build a request, alter a copy of
 * it, send it, and then compare replies, stocks or a snapshot of what the players can see.
 * Failures of the database are planted as triggers through a second connection, and a restart
 * shows what was really written to the file.
 */
#include <SQLiteCpp/Database.h>

#include "tests/server/world.h"

namespace server::test {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

class Safety : public World {
 protected:
  // The accounts and the match are member initialisers, so they exist before this body runs. Only
  // alice has started round 1; the cheat "a turn without a start" needs bob not to have done so.
  Safety() { startRound(alice, game, 1); }

  // Makes one JSON array of four replies, so a single comparison covers the three players'
  // matches, invitations and stocks as well as alice's statistics.
  Json everything() { return {poll(alice), poll(bob), poll(eve), post(alice, "statistics")}; }

  // Both arguments are raw JSON text, not Json values, so a test can send text that does not
  // parse, such as 100,000 opening brackets.
  Request turn(const std::string& data, const std::string& tools = "{}") {
    return signedRequest(alice, path + "turn", {{"round", "1"}, {"data", data}, {"inventory", tools}});
  }

  // Works on the finished body and leaves the signature of the old text in place. `from` must
  // occur in the encoded body, or replace() throws; just its first occurrence changes.
  static Request edited(Request request, const std::string& from, const std::string& to) {
    request.body.replace(request.body.find(from), from.size(), to);
    return request;
  }

  static Request inTheClear(Request request) {
    request.secure = false;
    return request;
  }

  // The signature is computed from the body alone, so this header can be added after signing.
  static Request repeatable(Request request, const std::string& key = "one") {
    request.headers.emplace_back("idempotency-key", key);
    return request;
  }

  // Opens a connection of its own beside the server's and closes it at the end of the statement. A
  // trigger made here is stored in the file and so stays until it is dropped.
  void tamper(const char* sql) {
    SQLite::Database(folder.path() / "bramblix.sqlite", SQLite::OPEN_READWRITE).exec(sql);
  }

  // Members are initialised in the order of their declaration: the match needs both players, and
  // the path needs the match.
  Player alice = signUp("Alice");
  Player bob = signUp("Bob", Edition::Free);
  Player eve = signUp("Eve");
  std::string game = startMatch(alice, bob);
  std::string path = "games/" + game + '/';
};

TEST_F(Safety, CheatsAndNonsenseAreRefusedAndChangeNothing) {
  // These two really exist and are still open, so the requests that name them are refused for who
  // sends them and not for an unknown id.
  const Fields invitation = {{"invitation_id", invite(alice, bob)}};
  const Fields random = {{"invitation_id", post(bob, "invitations/random")["invitation"]["id"]}};
  const std::string score = R"({"result":100})";
  // The text beside each request is printed when its check fails. A player written as {alice.id,
  // eve.key} claims to be alice but signs with eve's key.
  const std::pair<const char*, Request> cheats[] = {
      {"another's key", signedRequest({alice.id, eve.key}, path + "resign")},
      {"no signature", openRequest(path + "resign", {{"user_id", alice.id}})},
      {"a changed field", edited(turn(score), "100", "900")},
      {"another's channel", signedRequest({alice.id, eve.key}, "live/subscribe")},
      {"a secure path in the clear", inTheClear(signedRequest(bob, "purchases/free_lives"))},
      {"another's match", signedRequest(eve, path + "resign")},
      {"another's chat", signedRequest(eve, "messages/all", {{"game_id", game}})},
      {"another's invitation", signedRequest(eve, "invitations/reject", invitation)},
      {"another's random request", signedRequest(eve, "invitations/revoke", random)},
      {"accepting for the invited", signedRequest(alice, "invitations/accept", invitation)},
      {"accepting one's own random request", signedRequest(bob, "invitations/accept", random)},
      {"inviting oneself", signedRequest(eve, "invitations/create", {{"invited", eve.id}})},
      {"a second start of a round", signedRequest(alice, path + "round_started", {{"round", "1"}})},
      {"a turn without a start", signedRequest(bob, path + "turn", {{"round", "1"}, {"data", score}})},
      {"round 0", signedRequest(bob, path + "turn", {{"round", "0"}, {"data", score}})},
      {"a negative result", turn(R"({"result":-1})")},
      {"a broken result", turn(R"({"result":1.5})")},
      {"an impossible result", turn(R"({"result":1e9})")},
      {"no result", turn("{}")},
      {"a result of the wrong type", turn(R"({"result":true})")},
      {"deep nesting", turn(std::string(100'000, '['))},
      {"three bombs", turn(score, R"({"bombs":3})")},
      {"tools gained by using them", turn(score, R"({"rows":-4})")},
      {"a fortune earned", turn(score, R"({"brambits_earned":100000})")},
      {"Brambits without their tiles", turn(R"({"result":400,"removed":8})", R"({"brambits_earned":4})")},
      {"links without their tiles", turn(R"({"result":400,"removed":8,"connections":5})")},
      {"tiles without their points", turn(R"({"result":199,"removed":8})")},
      {"tiles beyond two bombs", turn(R"({"result":0,"removed":19})", R"({"bombs":2})")},
      {"an unknown reward", signedRequest(bob, "purchases/free_brambits", {{"type", "more"}})},
      {"a garbled poll", signedRequest(bob, "games/games_and_invitations", {{"games", "1*,*"}})},
      {"a huge body", signedRequest(bob, "purchases/free_lives", {{"x", std::string(kLargestBody, 'x')}})},
      {"an unknown path", signedRequest(bob, "games/1'--/turn")},
  };
  // Taken after the invitations were made, as they show up in the polls too.
  const Json before = everything();
  for (const auto& [name, request] : cheats) {
    EXPECT_TRUE(isRefusal(send(request))) << name;
    EXPECT_EQ(everything(), before) << name;
  }
}

TEST_F(Safety, AnOverheardRequestEarnsNoSecretOnAnotherPath) {
  post(alice, "users/update", {{"email", "alice@example.org"}});
  Request overheard = signedRequest(alice, "statistics");
  // The body and its signature stay as they were. The test does not ask for a refusal, just that
  // the reply shows neither the key nor the address stored above.
  overheard.target = "/users/update";
  EXPECT_THAT(exchange(overheard).body, Not(AnyOf(HasSubstr(alice.key), HasSubstr("example.org"))));
}

TEST_F(Safety, AReplayedTurnChangesNothing) {
  const Json first = send(turn(R"({"result":400,"removed":8})", R"({"brambits_earned":3})"));
  // Carries no idempotency key, so it is the round already played that marks this as a repeat. The
  // better score is ignored and the first reply comes back.
  EXPECT_EQ(send(turn(R"({"result":9000,"removed":100})", R"({"brambits_earned":30})")), first);
  EXPECT_EQ(poll(alice)["experience"], 40);
}

TEST_F(Safety, ARepeatedRequestGetsItsFirstReplyForADay) {
  const Request start = repeatable(signedRequest(bob, path + "round_started", {{"round", "1"}}));
  // Run a second time, this would fail on the old password, so an equal reply can only be the
  // stored one.
  const Request change =
      repeatable(signedRequest(bob, "users/change_password", {{"old_password", "secret"}, {"new_password", "other"}}));
  const Request solo = signedRequest(bob, "users/solo_round");
  // All four use the key "one", three of them from bob, and still each gets its own reply.
  for (const Request& request : {start, change, repeatable(solo), repeatable(turn(R"({"result":100})"))}) {
    const Json first = send(request);
    EXPECT_FALSE(isRefusal(first));
    // The new server has nothing in memory, so the equal reply must come from the database.
    restart();
    EXPECT_EQ(send(request), first);
  }
  // Bob began with 5 lives, and starting the round took one, although the request was sent twice.
  EXPECT_EQ(stockOf(bob)["lives"], 4);
  EXPECT_EQ(send(repeatable(solo, "two"))["solo_rounds"], 2);
  // One second short of a day the first reply, 1, still comes back. At the full day it is
  // forgotten and the request runs again: keys "one" and "two" made 2 rounds, so this is the
  // third.
  advance(24h - 1s);
  EXPECT_EQ(send(repeatable(solo))["solo_rounds"], 1);
  advance(1s);
  EXPECT_EQ(send(repeatable(solo))["solo_rounds"], 3);
}

TEST_F(Safety, AWriteThatFailsLeavesNothingHalfDone) {
  const Request request = repeatable(turn(R"({"result":100})"));
  const Json before = everything();
  // FAIL, unlike ROLLBACK, keeps what the transaction has already written and leaves it open, so
  // the server itself has to undo the turn.
  tamper("CREATE TRIGGER full BEFORE INSERT ON replies BEGIN SELECT RAISE(FAIL, 'disk full'); END");
  EXPECT_EQ(exchange(request).status, 500);
  EXPECT_EQ(everything(), before);
  tamper("DROP TRIGGER full");
  // The failed attempt left no reply under its key, so the same request now runs as if new.
  EXPECT_TRUE(send(request).contains("game"));
}

TEST_F(Safety, RequestsThatShareACommitAreAnsweredOnlyAsItTurnsOut) {
  post(eve, "users/update", {{"email", "eve@example.org"}});
  std::vector<std::function<void()>> deferred;
  // Collects the calls that the server wants made later, so the test decides when they run. The
  // restart is needed to build a server with this option.
  options.defer = [&deferred](std::function<void()> call) { deferred.push_back(std::move(call)); };
  restart();
  std::vector<int> statuses;
  const auto submit = [&](const Request& request) {
    // Calls handle() directly because exchange() needs its answer before handle() returns, which
    // deferred answers do not give.
    server->handle(request, [&statuses](const Response& response) { statuses.push_back(response.status); });
  };
  // Only the chat line fails, and as a full disk may: it takes the whole open transaction with it.
  tamper("CREATE TRIGGER full BEFORE INSERT ON messages BEGIN SELECT RAISE(ROLLBACK, 'disk full'); END");
  submit(signedRequest(eve, "purchases/free_lives"));
  submit(openRequest("users/forgot_password", {{"user_info", "Eve"}}));
  // This failure undoes the two requests before it as well, so all three are answered with 500 at
  // once. Bob's three come afterwards and are still waiting when the statuses are first compared.
  submit(signedRequest(alice, "messages/create", {{"game_id", game}, {"msg", "Hi"}}));
  submit(signedRequest(bob, "purchases/free_lives"));
  submit(signedRequest(bob, "purchases/free_lives"));
  submit(signedRequest(bob, "statistics"));
  EXPECT_THAT(statuses, testing::ElementsAre(500, 500, 500));
  deferred.back()();
  // Bob's second claim on the same day is refused, but a refusal also has status 200; his 10 lives
  // below show that just one claim counted.
  EXPECT_THAT(statuses, testing::ElementsAre(500, 500, 500, 200, 200, 200));
  // Eve has an address, yet her mail belonged to the undone group and must not go out.
  EXPECT_THAT(takeMail(), testing::IsEmpty());
  // Makes the stocks below come from the file and not from the old server's memory.
  restart();
  EXPECT_EQ(stockOf(eve)["lives"], 5);
  EXPECT_EQ(stockOf(bob)["lives"], 10);
}

TEST_F(Safety, MaintenanceAnswersEverything) {
  // The mere presence of this file, here an empty one, switches maintenance on. It works in both
  // directions without a restart.
  base::writeFile(folder.path() / "maintenance", "");
  for (const Json& reply : {send({}), post(alice, path + "resign"), logIn("Alice")}) {
    EXPECT_TRUE(isRefusal(reply));
    EXPECT_TRUE(reply.contains("maintenance"));
  }
  std::filesystem::remove(folder.path() / "maintenance");
  EXPECT_FALSE(send({}).contains("maintenance"));
  // Shows that the resignation sent during maintenance had no effect.
  EXPECT_EQ(gameOf(alice, game)["status"], 0);
}

TEST_F(Safety, ADatabaseOfANewerServerIsLeftAlone) {
  tamper("PRAGMA user_version = 1000");
  // The constructor throws inside restart(), which leaves no server behind, so nothing may be sent
  // after this.
  EXPECT_THROW(restart(), std::runtime_error);
}

}  // namespace
}  // namespace server::test
