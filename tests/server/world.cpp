/*
 * Runs a server inside the test process and talks to it without a network. Fields become a form
 * body, which is signed if a player sends it, and exchange() hands the request to the server and
 * returns the answer. The larger steps, such as starting a match or playing a round, are chains of
 * such posts. Clock, log and options belong to the fixture, so they outlast a restart of the
 * server.
 */
#include "tests/server/world.h"

namespace server::test {

std::string formOf(const Fields& fields) {
  base::Form form;
  for (const auto& [name, value] : fields) form.add(name, value);
  return form.encode();
}

// The path comes without its leading slash. Requests count as secure unless a test changes that.
Request openRequest(const std::string& path, const Fields& fields) {
  return {.method = "POST", .target = '/' + path, .body = formOf(fields), .secure = true};
}

// The order matters: the user id goes in first, the signature is computed over the encoded body,
// and it is then appended as the last field. A change to the body after that no longer matches it.
Request signedRequest(const Player& player, const std::string& path, Fields fields) {
  fields.emplace(fields.begin(), "user_id", player.id);
  Request request = openRequest(path, fields);
  request.body += "&signature=" + base::formSignature(request.body, player.key);
  return request;
}

// Throws if the reply is a refusal, so a failed sign-in ends the test here and not at some later
// step.
Player playerOf(const Json& signInReply) {
  return {signInReply.at("user").at("id"), signInReply.at("user").at("key")};
}

// A reply that begins with "Something went wrong" reports a failure of the server itself. It does
// not count as a refusal, or a crash in a handler could pass for a rejected cheat.
testing::AssertionResult isRefusal(const Json& reply) {
  const auto error = base::textAt(reply, "error");
  if ((error && !error->starts_with("Something went wrong")) || reply.contains("errors")) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << reply;
}

// The clock reads `now` at each call, so moving that member moves the server's time. Folder, time
// and log are declared before the options and the server, and are ready when these are made.
World::World()
    : options{.dataDir = folder.path(),
              .sandbox = true,
              .clock = [this] { return now; },
              .log = [this](std::string_view line) { (log += line) += '\n'; },
              .hashCost = base::HashCost::Minimal,
              .syncToDisk = false,
              .dealSeed = 1},
      server(options) {}

void World::restart() {
  // Destroys the running server before it builds the next one on the same folder. If the
  // constructor throws, the optional stays empty.
  server.emplace(options);
}

void World::advance(std::chrono::seconds time) {
  now += time;
  // The time moves first, so this one tick already sees the new time, however long the step.
  server->tick();
}

Response World::exchange(Request request) {
  std::optional<Response> answer;
  server->handle(std::move(request), [&answer](Response response) { answer = std::move(response); });
  // Throws if the server has not answered by the time handle() returns. The callback refers to a
  // local variable, so a later answer would have nowhere to go.
  return answer.value();
}

Json World::send(const Request& request) {
  return Json::parse(exchange(request).body);
}

Json World::post(const Player& player, const std::string& path, const Fields& fields) {
  return send(signedRequest(player, path, fields));
}

Response World::get(const std::string& target) {
  return exchange({.target = '/' + target, .secure = true});
}

Player World::signUp(const std::string& name, Edition edition) {
  Fields fields = {{"user_name", name}, {"password", "secret"}};
  // A free account is marked by leaving the field out.
  if (edition == Edition::Paid) fields.emplace_back("is_premium", "1");
  return playerOf(post("users/signup", fields));
}

Json World::logIn(const std::string& name, const std::string& password) {
  return post("users/login", {{"user_name", name}, {"password", password}});
}

// Empty lists say that the client knows nothing yet, so the reply holds all matches and
// invitations.
Json World::poll(const Player& player, const std::string& games) {
  return post(player, "games/games_and_invitations", {{"games", games}, {"invites", ""}});
}

Json World::gameOf(const Player& player, const std::string& id) {
  const Json reply = poll(player);
  for (const Json& game : reply.at("games")) {
    if (game["id"] == id) return game;
  }
  // Null if the player has no such match.
  return nullptr;
}

std::string World::invite(const Player& from, const Player& to) {
  return post(from, "invitations/create", {{"invited", to.id}}).at("invitation").at("id");
}

std::string World::startMatch(const Player& from, const Player& to) {
  post(to, "invitations/accept", {{"invitation_id", invite(from, to)}});
  // Takes the newest match to be the last in the list. The reply to the acceptance is not checked.
  return poll(to).at("games").back().at("id");
}

Json World::startRound(const Player& player, const std::string& game, int round) {
  return post(player, "games/" + game + "/round_started", {{"round", std::to_string(round)}});
}

Json World::postTurn(const Player& player, const std::string& game, int round, int result, const Fields& more) {
  Fields fields = {{"round", std::to_string(round)}, {"data", Json({{"result", result}}).dump()}};
  // Extra fields, such as the inventory, follow the round and the data.
  fields.insert(fields.end(), more.begin(), more.end());
  return post(player, "games/" + game + "/turn", fields);
}

Json World::playRound(const Player& player, const std::string& game, int round, int result, const Fields& more) {
  // The reply is dropped; if the start was refused, it shows in the reply to the turn.
  startRound(player, game, round);
  return postTurn(player, game, round, result, more);
}

std::string World::playMatch(const Player& a, int resultOfA, const Player& b, int resultOfB) {
  std::string game = startMatch(a, b);
  for (int round = 1; round <= 3; ++round) {
    playRound(a, game, round, resultOfA);
    playRound(b, game, round, resultOfB);
  }
  return game;
}

std::vector<std::string> World::takeMail() {
  std::vector<std::string> mail;
  // Each mail is deleted once read, so the next call returns just what came since. The order of
  // the mails is that of the directory, which is unspecified.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "outbox")) {
    if (entry.path().extension() != ".eml") continue;
    mail.push_back(base::readFile(entry).value());
    std::filesystem::remove(entry);
  }
  return mail;
}

}  // namespace server::test
