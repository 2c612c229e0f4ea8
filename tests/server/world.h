/*
 * Declares the fixture for the server's tests and the free functions that build requests and judge
 * replies. The fixture owns a temporary folder, a clock moved by hand, the options and the server
 * made from them. A test derives from it, signs up players and acts through them; each helper goes
 * through the server's public requests, so it meets the same checks as a client.
 */
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/files.h"
#include "base/form.h"
#include "base/json.h"
#include "server/epoch.h"
#include "server/server.h"
#include "tests/server/query_plan_check.h"

namespace server::test {

using namespace std::chrono_literals;
using base::Json;
using Fields = std::vector<std::pair<std::string, std::string>>;

// Tells signUp() whether to send the field that marks a paid account.
enum class Edition { Paid, Free };

// An account's id and the key that signs its requests. Tests may pair one player's id with
// another's key to forge a request.
struct Player {
  std::string id;
  std::string key;
};

std::string formOf(const Fields& fields);
Request openRequest(const std::string& path, const Fields& fields);
Request signedRequest(const Player& player, const std::string& path, Fields fields = {});
Player playerOf(const Json& signInReply);

// Has a text for the player, and so is no success.
testing::AssertionResult isRefusal(const Json& reply);

// A server with its sandboxes on a clock that starts on a Wednesday, and what players do with it.
class World : public testing::Test {
 protected:
  World();

  void restart();
  void advance(std::chrono::seconds time);

  Response exchange(Request request);
  Json send(const Request& request);
  // Unsigned, for paths that need no account. The overload that takes a player signs.
  Json post(const std::string& path, const Fields& fields) { return send(openRequest(path, fields)); }
  Json post(const Player& player, const std::string& path, const Fields& fields = {});
  Response get(const std::string& target);

  // The password is "secret".
  Player signUp(const std::string& name, Edition edition = Edition::Paid);
  Json logIn(const std::string& name, const std::string& password = "secret");

  Json poll(const Player& player, const std::string& games = "");
  Json gameOf(const Player& player, const std::string& id);
  // Asks the server anew at each call, so it shows the stock as it is now.
  Json stockOf(const Player& player) { return poll(player)["inventory"]; }
  Json achievementsOf(const Player& player) { return post(player, "statistics")["achievements"]; }

  std::string invite(const Player& from, const Player& to);
  std::string startMatch(const Player& from, const Player& to);
  Json startRound(const Player& player, const std::string& game, int round);
  Json postTurn(const Player& player, const std::string& game, int round, int result, const Fields& more = {});
  Json playRound(const Player& player, const std::string& game, int round, int result, const Fields& more = {});

  // Each player scores the same in all three rounds.
  std::string playMatch(const Player& a, int resultOfA, const Player& b, int resultOfB);

  // Empties the outbox of mail.
  std::vector<std::string> takeMail();

  // Declared first and so removed last, after all that uses files in it.
  base::TemporaryFolder folder;
  // Stands before the server on purpose: its hook must be set before the server opens the
  // database, and its destructor reads the file after the server is gone but before the folder is
  // removed.
  QueryPlanCheck queryPlanCheck{folder.path() / "bramblix.sqlite"};
  // Midnight UTC, so steps of 24 hours land on the start of a day.
  Time now = std::chrono::sys_days(std::chrono::year(2030) / 1 / 2);
  std::string log;
  Options options;
  // Optional so that restart() can replace it.
  std::optional<Server> server;
};

}  // namespace server::test
