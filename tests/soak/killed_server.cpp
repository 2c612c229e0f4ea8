// For each seed, the real server program is killed with SIGKILL under load, and started again on the same folder. The
// requests that it had not answered are sent once more, as a client would; then it must hold exactly what it has
// acknowledged. The seed gives the load and the moment, but the machine decides where the blow lands.

#include <csignal>
#include <deque>
#include <thread>

#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "base/files.h"
#include "core/record_json.h"
#include "desktop/curl_http.h"
#include "soak/ledger.h"
#include "tests/hosting/server_process.h"

namespace soak {
namespace {

using base::Form, base::Json, platform::HttpRequest, platform::NetworkEvent, server::test::ServerProcess;

constexpr int kTables = 4;
// Every turn earns at least one Brambit more than this, so the life bought after it can always be
// paid for.
constexpr int kLifePrice = 20;

// Two players of the free edition who play match after match, one request at a time.
class Table {
 public:
  struct Step {
    const Account& account;
    std::string path;
    Form form;
    // Made once, when the step is planned, so a step sent again after the kill carries the same
    // key. It does not come from the dice, so it differs between runs of one seed.
    std::string key = base::hex(base::randomBytes(16));
  };

  Table(std::array<Account, 2> players, Dice& dice) : players_(std::move(players)), dice_(dice) { invite(); }

  // The same until it has been answered.
  HttpRequest request(const ServerProcess& server) const {
    const Step& step = steps_.front();
    // Read from the server each time, because the request may be repeated to the one started after
    // the kill.
    const std::string base = server.setting(step.path.starts_with("purchases/") ? "secure" : "server");
    HttpRequest request = step.account.signedRequest(base + step.path, step.form);
    request.headers.emplace_back("Idempotency-Key", step.key);
    return request;
  }

  void onReply(const Json& reply) {
    // A copy, since the step leaves the queue here. Only an answered step is removed, so one that
    // was cut off stays in front and is sent next.
    const Step done = steps_.front();
    steps_.pop_front();
    require(!reply.contains("error"), "{} was refused: {}", done.path, reply.dump().substr(0, 200));
    if (reply.contains("invitation")) accept(reply["invitation"]["id"]);
    if (reply.contains("games")) planMatch(reply["games"]);
    // Turns lead to a purchase that goes ahead of the steps already planned.
    if (done.path.ends_with("/turn")) buyALife(done.account, reply["inventory"]);
    // The match is over, so the next one begins.
    if (steps_.empty()) invite();
  }

 private:
  void invite() { steps_.push_back({players_[0], "invitations/create", Form().add("invited", players_[1].id)}); }

  void accept(const std::string& invitationId) {
    steps_.push_back({players_[1], "invitations/accept", Form().add("invitation_id", invitationId)});
    steps_.push_back({players_[1], "games/games_and_invitations", Form().add("games", "").add("invites", "")});
  }

  void planMatch(const Json& games) {
    ++matches_;
    // The poll names no known matches, so it should list all that this table has played. An
    // invitation or acceptance carried out twice after the kill would show up here as one match
    // too many.
    require(games.size() == matches_, "{} invitations have made {} matches", matches_, games.size());
    const std::string id =
        std::find_if(games.begin(), games.end(), [](const Json& game) { return game["status"] == 0; })->at("id");
    steps_.push_back({players_[0], "games/" + id + "/enable_chat", Form().add("version", 2)});
    // Both players take each round in turn, with three planned steps each: start, turn and
    // message.
    for (int round = 1; round <= core::GameRecord::kRounds; ++round) {
      for (const Account& player : players_) planRound(player, id, Form().add("round", round));
    }
  }

  void planRound(const Account& player, const std::string& id, Form form) {
    // The form is copied here while it holds only the round; the fields added below belong to the
    // turn.
    steps_.push_back({player, "games/" + id + "/round_started", form});
    // With the fewest tiles and points that can earn those Brambits: three for every eight tiles, 25 points a tile.
    const int brambits = dice_.between(kLifePrice + 1, 50);
    // Divides 8 * brambits by 3, rounding up. For 22 Brambits that is 178 / 3 = 59 tiles, which
    // earn 59 * 3 / 8 = 22; 58 tiles would earn only 21.
    const int removed = (8 * brambits + 2) / 3;
    form.add("data", Json{{"result", 25 * removed + dice_.between(0, 5000)}, {"removed", removed}}.dump())
        .add("inventory", Json{{"brambits_earned", brambits}}.dump())
        .add("achievements", "");
    steps_.push_back({player, "games/" + id + "/turn", form});
    steps_.push_back({player, "messages/create", Form().add("game_id", id).add("msg", dice_.between(0, 9999))});
  }

  void buyALife(const Account& player, Json cart) {
    // The cart is the whole stock after the purchase, not the difference. It is built from the
    // turn's reply, so it has to be sent before another step changes that stock.
    cart["lives"] = cart["lives"].get<int>() + 1;
    steps_.push_front(
        {player, "purchases/inventory", Form().add("inventory", cart.dump()).add("brambits_used", kLifePrice)});
  }

  std::array<Account, 2> players_;
  Dice& dice_;
  std::deque<Step> steps_;
  std::size_t matches_ = 0;
};

// One run for one seed: a server on its own folder, several tables that load it at once, and a
// ledger of what was acknowledged. Everything runs on one thread, and replies are handled only
// while pump() is called.
class KilledServer {
 public:
  KilledServer(std::uint64_t seed, Tally& tally) : tally_(tally), dice_(seed), ledger_(tally) {
    for (int i = 0; i < kTables; ++i) tables_.emplace_back(std::array{signUp(2 * i), signUp(2 * i + 1)}, dice_);
  }

  void run() {
    loadFor(dice_.between(1, 300));
    // Nothing is pumped during this pause, so the kill can hit requests at any stage, even ones
    // whose reply has been sent but not yet read.
    std::this_thread::sleep_for(std::chrono::microseconds(dice_.between(0, 3000)));
    require(server_->stop(SIGKILL) == -1, "the server had ended by itself");
    // Must be set before draining, as that is when the cut-off requests report their errors.
    isKilled_ = true;
    drain();

    // The old process object is destroyed before the new one starts on the same folder.
    server_.emplace(folder_.path());
    isKilled_ = false;
    // The first request of each table is the one that was cut off, if there was one, with its old
    // key.
    loadFor(20);
    drain();
    ledger_.audit(server_->setting("server"), [this](const HttpRequest& request) { return fetch(request); });
    require(server_->stop(SIGTERM) == 0, "the server did not end well");
  }

 private:
  Account signUp(int number) {
    const Form form = Form().add("user_name", fmt::format("player{}", number)).add("password", "seashell");
    const auto reply =
        fetch({.method = "POST", .url = server_->setting("secure") + "users/signup", .body = form.encode()});
    const core::UserRecord user = core::userFrom(Json::parse(reply.response).at("user")).value();
    Account account{user.id, user.key};
    ledger_.open(account, user.inventory);
    return account;
  }

  // Returns with a request of every table on its way.
  void loadFor(int replies) {
    isLoading_ = true;
    for (Table& table : tables_) send(table);
    // The count goes on from seed to seed, so the goal is relative to where it stands now.
    for (const auto enough = acknowledged_ + replies; acknowledged_ < enough;) pump();
    http_.transfer();
  }

  void send(Table& table) {
    const HttpRequest request = table.request(*server_);
    ++inFlight_;
    // The request is captured by value because the ledger needs it next to its reply, and the
    // table by reference, so it must not move while a request is open.
    http_.request(request, [this, &table, request](const NetworkEvent& reply) {
      --inFlight_;
      // Before the kill and after the restart, a failed request fails the run. In between it is
      // only counted, and its step stays with the table.
      if (reply.isError) {
        require(isKilled_, "{} failed", request.url);
        ++tally_["requests cut off"];
        return;
      }
      ++acknowledged_;
      ledger_.note(request, reply);
      table.onReply(Json::parse(reply.response));
      if (isLoading_) send(table);
    });
  }

  // With isLoading_ off, replies no longer lead to new requests, so the number in flight can only
  // fall to zero.
  void drain() {
    isLoading_ = false;
    while (inFlight_ > 0) pump();
  }

  // Waits for one reply, for sign-ups and for the audit, when the tables have nothing in flight.
  // The callback writes to a local variable, so this must not return before it has run.
  NetworkEvent fetch(const HttpRequest& request) {
    std::optional<NetworkEvent> answer;
    http_.request(request, [&answer](const NetworkEvent& reply) { answer = reply; });
    while (!answer) pump();
    return *answer;
  }

  void pump() {
    std::this_thread::sleep_for(200us);
    http_.transfer();
    http_.deliver();
  }

  Tally& tally_;
  Dice dice_;
  Ledger ledger_;
  base::TemporaryFolder folder_;
  // The order of these members matters: the folder must exist before the server starts, and the
  // client needs the server's certificate setting.
  std::optional<ServerProcess> server_{std::in_place, folder_.path()};
  desktop::CurlHttp http_{server_->setting("certificate")};
  // A deque, because adding a table leaves the others in place; their steps refer to accounts
  // inside them.
  std::deque<Table> tables_;
  int inFlight_ = 0;
  // Refers to the map's own entry, which stays valid when other entries are added.
  std::int64_t& acknowledged_ = tally_["requests acknowledged"];
  bool isLoading_ = false;
  bool isKilled_ = false;
};

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
  return soak::runSeeds(argc, argv,
                        [](std::uint64_t seed, soak::Tally& tally) { soak::KilledServer(seed, tally).run(); });
}
