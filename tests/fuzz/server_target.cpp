// The server's request handling. Each line of an input is one of:
//
//   NAME PATH FORM     a request that is signed as that player's
//   METHOD PATH BODY   one that is sent as it stands, or signed with the bucket's key when it goes to the bucket
//   again              the last request once more, with the same Idempotency-Key
//   wait SECONDS
//   restart
//
// "$NAME" stands for a player's id, "$token" for that of the last mailed link, and "$KEY" for the last text that a
// reply or the clients' configuration had under that key.

#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "base/form.h"
#include "base/json.h"
#include "base/text.h"
#include "fuzz/database_audit.h"
#include "fuzz/known_texts.h"
#include "fuzz/script.h"
#include "fuzz/seeded_secrets.h"
#include "fuzz/target.h"
#include "server/routes.h"
#include "server/server.h"
#include "server/storage_signature.h"

namespace fuzz {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Alice has the paid edition; Cleo and Ada came through the social network. Match 1 is new, in match 2 Bob is playing
// the last turn, and Cleo has invited Bob.
constexpr std::string_view kHistory = R"(
POST users/signup user_name=alice&password=secret&is_premium=1&device_token=a&device_type=ios&mode=1
POST users/signup user_name=bob&password=secret
POST sandbox/social/login app_id=$social_app_id&name=Ada Pebble
POST facebook/connect id=$id&user_name=ada&access_token=$access_token
POST sandbox/social/login app_id=$social_app_id&name=Cleo Marsh
POST facebook/connect id=$id&user_name=cleo&access_token=$access_token
alice users/update email=alice@reef.example
alice invitations/create invited=$bob
bob invitations/accept invitation_id=1000000001
alice invitations/create invited=$bob
bob invitations/accept invitation_id=1000000002
alice games/2/round_started round=1
alice games/2/turn round=1&data={"result":900}
bob games/2/round_started round=1
bob games/2/turn round=1&data={"result":800}
alice games/2/round_started round=2
alice games/2/turn round=2&data={"result":900}
bob games/2/round_started round=2
bob games/2/turn round=2&data={"result":800}
alice games/2/round_started round=3
alice games/2/turn round=3&data={"result":700}
bob games/2/round_started round=3
cleo invitations/create invited=$bob
)";

// Each input starts from the same history with the same secrets, so that most replies come again word for word, input
// after input. Each is parsed once, and the checks and what is learnt from it share that reading.
class Readings {
 public:
  // Nothing when no client could read it. Lasts while no other reply is read.
  const std::optional<base::Json>& of(const std::string& body) {
    if (const auto known = byBody_.find(body); known != byBody_.end()) return known->second;
    // Mutations keep bringing new replies, and most of those never come again.
    if ((bytes_ += body.size()) > kMostBytes) {
      byBody_.clear();
      bytes_ = body.size();
    }
    return byBody_.emplace(body, base::parseJson(body)).first->second;
  }

 private:
  static constexpr std::size_t kMostBytes = 16 << 20;

  std::unordered_map<std::string, std::optional<base::Json>> byBody_;
  std::size_t bytes_ = 0;
};

struct Answer {
  bool isRefusal = false;
  bool hadEffect = false;
};

// `told` holds the keys that the requests themselves have carried, such as in a picture, which the server may then
// hand back.
const base::Json& checkedReply(const server::Response& response, Readings& readings, const KnownTexts& known,
                               const std::set<std::string>& told) {
  static const std::optional<base::Json> kNoBody = base::Json();
  require(response.status < 500, "no request makes the server fail");
  const bool isJson = response.contentType == "application/json" && !response.body.empty();
  const std::optional<base::Json>& reply = isJson ? readings.of(response.body) : kNoBody;
  require(reply.has_value(), "a client can read the reply");
  const bool isSignIn = base::memberOf(*reply, "user").contains("key");
  for (const auto& [name, key] : known.keysByPlayer()) {
    require(isSignIn || told.contains(key) || response.body.find(key) == std::string::npos, "keys stay secret");
  }
  return *reply;
}

void checkEffect(const server::Request& request, const base::Json& reply, const Answer& answer) {
  if (!answer.hadEffect) return;
  // Friends who are still too few for the reward do count towards it.
  const bool isInstalment = base::textAt(reply, "error").value_or("").starts_with("Invite ");
  require(!answer.isRefusal || isInstalment, "a refusal changes nothing");
  require(request.method != "GET", "a GET changes nothing");
}

// Lasts while a connection to it is open, which the audit's is. Its connections share one cache, so that a server
// that is started again finds the schema already read.
constexpr std::string_view kDatabaseUri = "file:/bramblix?vfs=memdb&cache=shared";

// What every input starts from, made once in a process: the server's folder, and the database after the history,
// which the audit keeps to go back to.
struct Start {
  base::TemporaryFolder folder;
  std::optional<DatabaseAudit> audit;
  KnownTexts known;
  Readings readings;
};

class Run {
 public:
  // The first run lays down the history; each later one starts from it, with the same secrets.
  explicit Run(Start& start) : start_(start), known_(start.known) {
    fs::remove_all(start_.folder.path() / "outbox");
    if (start_.audit) start_.audit->restore();
    restart();
    if (start_.audit) return;
    start_.audit.emplace(std::string(kDatabaseUri));
    known_.learn(base::Json::parse(server_->clientConfiguration()));
  }

  Misses play(std::string_view script) {
    Misses misses;
    for (const std::string& line : linesOf(script)) {
      if (!take(Step(known_.fill(line)))) misses.push_back(line);
    }
    return misses;
  }

  // Ends with the server closed.
  void keep() {
    server_.reset();
    start_.audit->keep();
    start_.known = known_;
  }

 private:
  bool take(const Step& step) {
    if (step.word == "again") return sendAgain();
    if (step.word == "restart") {
      restart();
    } else if (step.word == "wait") {
      wait(secondsIn(step.rest, -24h, 24h * 30));
    } else {
      last_ = requestOf(step.word, Step(step.rest));
      const Answer answer = send(last_);
      isLastRemembered_ = answer.hadEffect;
      return !answer.isRefusal;
    }
    return true;
  }

  void restart() {
    server_.reset();
    server_.emplace(server::Options{
        .dataDir = start_.folder.path(),
        .databaseUri = std::string(kDatabaseUri),
        .sandbox = true,
        .clock = [this] { return now_; },
        .log = [](std::string_view line) { require(!line.starts_with("housekeeping failed"), line); },
        .hashCost = base::HashCost::Minimal,
        .syncToDisk = false,
        .dealSeed = 1,
    });
  }

  DatabaseAudit& audit() { return *start_.audit; }

  // Everyone then calls in, so that the note of a visit is not laid to the request that comes next.
  void wait(std::chrono::seconds time) {
    now_ += time;
    isLastRemembered_ = false;
    server_->tick();
    audit().findChange();
    for (const auto& [name, key] : known_.keysByPlayer()) send(requestOf(name, Step("users/logout")));
  }

  server::Request requestOf(const std::string& sender, const Step& step) const {
    server::Request request{.method = sender, .target = '/' + step.word, .body = step.rest, .secure = true};
    request.headers = {{"Host", "bramblix.test"}, {"Idempotency-Key", base::hex(base::randomBytes(8))}};
    if (known_.keysByPlayer().contains(sender)) {
      request.method = "POST";
      request.body = "user_id=" + known_.at(sender) + '&' + step.rest;
      request.body += "&signature=" + base::formSignature(request.body, known_.keysByPlayer().at(sender));
    } else if (step.word.starts_with("storage/")) {
      request.body = base::percentDecode(request.body);
      server::addStorageSignature(
          request, {known_.at("storage_region"), known_.at("storage_access_key_id"), known_.at("storage_secret_key")},
          now_);
    }
    return request;
  }

  Answer send(const server::Request& request) {
    for (const auto& [name, key] : known_.keysByPlayer()) {
      if (request.target.find(key) != std::string::npos || request.body.find(key) != std::string::npos)
        told_.insert(key);
    }
    const auto response = std::make_shared<std::optional<server::Response>>();
    server_->handle(request, [response](server::Response given) {
      require(!std::exchange(*response, std::move(given)), "a request is answered once");
    });
    Answer answer{.hadEffect = audit().findChange()};
    require(response->has_value() || request.path() == "/live/subscribe", "only the live channel waits");
    if (!response->has_value()) return answer;

    const base::Json& reply = checkedReply(**response, start_.readings, known_, told_);
    answer.isRefusal = (*response)->status >= 400 || reply.contains("error") || reply.contains("errors");
    checkEffect(request, reply, answer);
    known_.learn(reply);
    if (request.path().ends_with("_password")) readMail();
    return answer;
  }

  bool sendAgain() {
    const Answer answer = send(last_);
    const auto route = server::findRoute(last_);
    const bool isSigned = route && route->route.needs & server::Route::kSignature;
    require(!(isSigned && isLastRemembered_ && answer.hadEffect), "a repeat has no second effect");
    return !answer.isRefusal;
  }

  void readMail() {
    std::error_code noOutbox;
    for (const fs::directory_entry& file : fs::directory_iterator(start_.folder.path() / "outbox", noOutbox)) {
      const std::string mail = base::readFile(file).value();
      const auto link = mail.rfind("reset_password?token=");
      if (link != std::string::npos) known_.learn("token", base::split(mail.substr(link), "=\r\n").at(1));
      fs::remove(file);
    }
  }

  Start& start_;
  server::Time now_ = std::chrono::sys_days(std::chrono::year(2030) / 1 / 2);
  std::optional<server::Server> server_;
  KnownTexts known_;
  std::set<std::string> told_;
  server::Request last_;
  bool isLastRemembered_ = false;
};

Start& prepare() {
  static Start start;
  seedSecrets(1);
  Run run(start);
  require(run.play(kHistory).empty(), "the history is accepted");
  run.keep();
  return start;
}

}  // namespace

Misses play(std::string_view input) {
  static Start& start = prepare();
  seedSecrets(2);
  return Run(start).play(input);
}

}  // namespace fuzz
