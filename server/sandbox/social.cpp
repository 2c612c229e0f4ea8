/*
 * Plays a small social network on three database tables: people, posts and app requests. logIn
 * finds or creates a person by name and hands out the access token, which the handlers that act
 * for someone pass through me() to learn who is calling. The routes write the tables, and
 * SandboxNetwork reads the same ones for the rest of the server, so a token or an app request is
 * known to it without any call over the network.
 */
#include "server/sandbox/social.h"

#include <random>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/data/names.h"

namespace server::sandbox {
namespace {

// Ids follow the position in this list, so a new name belongs at the end. Further up, it would
// claim an id that an earlier start gave to another name.
constexpr const char* kMadeUpPeople[] = {"Ada Pebble",   "Bruno Quill", "Cleo Marsh",    "Dmitri Fern",
                                         "Élodie Brook", "Farid Moss",  "Greta Thistle", "Hiro Bramble"};
constexpr std::int64_t kFirstId = 100'000'000'000'000;
constexpr int kLongestPersonName = 40;
constexpr int kLongestText = 1000;

struct Person {
  std::string id;
  std::string name;
  std::string token;
  bool likes = false;
};

std::string randomId() {
  std::random_device random;
  // Made-up people have ids just above kFirstId, while these start at four times that, so the two
  // ranges never meet. Both have 15 digits.
  return std::to_string(std::uniform_int_distribution<std::int64_t>(4 * kFirstId, 9 * kFirstId)(random));
}

std::optional<Person> firstPerson(Rows rows) {
  Person person;
  // The queries must select id, name, token and likes in this order, as the fields are filled in
  // turn.
  return rows.next(person.id, person.name, person.token, person.likes) ? std::optional(person) : std::nullopt;
}

std::optional<Person> holderOf(Database& db, std::string_view token) {
  return firstPerson(db.query("SELECT id, name, token, likes FROM sandbox_people WHERE token = ?", {token}));
}

// Whoever has that name; `id` is for a newcomer.
Person meet(Database& db, std::string_view name, const std::string& id) {
  // IGNORE skips the insert when it would break a uniqueness rule of the table. The row already
  // there then keeps its id and token, and the new ones are dropped.
  db.run("INSERT OR IGNORE INTO sandbox_people (id, name, folded_name, token) VALUES (?, ?, ?, ?)",
         {id, name, foldCase(name), base::hex(base::randomBytes(24))});
  // Looked up by folded name and not by `id`, because the row may be an older one with an id of
  // its own.
  return firstPerson(
             db.query("SELECT id, name, token, likes FROM sandbox_people WHERE folded_name = ?", {foldCase(name)}))
      .value();
}

Person me(const Call& call) {
  const auto person = holderOf(call.db, call.text("access_token"));
  // Dispatch catches the Refusal and answers with the response inside it.
  if (!person) throw Refusal(errorResponse(401, "The access token is not valid."));
  return *person;
}

Response everyoneBut(const Call& call, std::string_view ownId) {
  base::Json people = base::Json::array();
  // The third column tells whether the person also has a row in users under the same id.
  Rows rows = call.db.query(
      "SELECT id, name, id IN (SELECT id FROM users) FROM sandbox_people WHERE id != ? ORDER BY folded_name", {ownId});
  bool installed = false;
  for (std::string id, name; rows.next(id, name, installed);) {
    people.push_back({{"id", id}, {"name", name}, {"installed", installed}});
  }
  return reply({{"data", people}});
}

std::set<std::string> recipientsOf(const Call& call, const Person& sender) {
  // A set drops repeated ids and sorts the rest: "3,2,3" becomes 2 and 3.
  std::set<std::string> recipients;
  for (const std::string& id : base::split(call.text("to"), ",")) {
    // One wrong id refuses the whole request, and that happens before anything is written.
    if (id == sender.id || !call.db.exists("SELECT 1 FROM sandbox_people WHERE id = ?", {id})) {
      refuse("Requests can be sent only to friends.");
    }
    recipients.insert(id);
  }
  if (recipients.empty()) refuse("Choose at least one friend.");
  return recipients;
}

// Holds only a reference, so the database must outlive it.
class SandboxNetwork : public SocialNetwork {
 public:
  explicit SandboxNetwork(Database& db) : db_(db) {}

  std::optional<std::string> ownerOf(std::string_view accessToken) override {
    const auto person = holderOf(db_, accessToken);
    return person ? std::optional(person->id) : std::nullopt;
  }

  std::optional<AppRequest> appRequest(std::string_view id) override {
    std::string sender;
    std::string recipients;
    if (!db_.query("SELECT sender, recipients FROM sandbox_requests WHERE id = ?", {id}).next(sender, recipients)) {
      return std::nullopt;
    }
    return AppRequest{.sender = sender, .recipients = base::split(recipients)};
  }

 private:
  Database& db_;
};

}  // namespace

std::unique_ptr<SocialNetwork> makeSocialNetwork(Database& db) {
  Transaction transaction(db);
  std::int64_t id = kFirstId;
  // The first person gets 100000000000001 and the eighth 100000000000008. On a later start meet
  // finds them by name, so their ids and tokens stay.
  for (const char* name : kMadeUpPeople) meet(db, name, std::to_string(++id));
  transaction.commit();
  return std::make_unique<SandboxNetwork>(db);
}

Outcome listPeople(Call& call) {
  return everyoneBut(call, "");
}

Outcome logIn(Call& call) {
  if (call.text("app_id") != kAppId) refuse("The social network does not know this application.");
  const std::string name = call.text("name");
  if (!isPlainText(name, kShortestName, kLongestPersonName)) {
    refuse(fmt::format("A name must have {} to {} characters.", kShortestName, kLongestPersonName));
  }
  // No password is asked: a name that is already taken signs in as that person. The random id is
  // used only when the name is new.
  const Person person = meet(call.db, name, randomId());
  return reply({{"access_token", person.token}, {"id", person.id}, {"name", person.name}});
}

Outcome describeMe(Call& call) {
  const Person person = me(call);
  return reply({{"id", person.id}, {"username", person.name}, {"name", person.name}});
}

Outcome listFriends(Call& call) {
  return everyoneBut(call, me(call).id);
}

Outcome listLikes(Call& call) {
  base::Json pages = base::Json::array();
  if (me(call).likes) pages.push_back({{"id", kPageId}, {"name", "Bramblix"}});
  return reply({{"data", pages}});
}

Outcome postToFeed(Call& call) {
  const Person author = me(call);
  // A text that is too long is cut, not refused.
  const auto id = call.db.insert("INSERT INTO sandbox_posts (author, text) VALUES (?, ?)",
                                 {author.id, base::utf8Prefix(call.text("description"), kLongestText)});
  return reply({{"post_id", fmt::format("{}_{}", author.id, id)}});
}

Outcome sendAppRequest(Call& call) {
  const Person sender = me(call);
  const auto recipients = recipientsOf(call, sender);
  const std::string id = randomId();
  // The recipients are joined with spaces because appRequest and the sandbox page take them apart
  // again with split and its default separators.
  call.db.run("INSERT INTO sandbox_requests VALUES (?, ?, ?, ?)",
              {id, sender.id, fmt::to_string(fmt::join(recipients, " ")),
               base::utf8Prefix(call.text("message"), kLongestText)});
  return reply({{"request", id}, {"to", recipients}, {"link", linkTo(id)}});
}

std::string linkTo(std::string_view requestId) {
  // The inner link is escaped as a whole, so that its own "?" and "=" stay inside the one value of
  // target_url.
  return "bramblix://open?target_url=" + base::urlEscape(fmt::format("bramblix://requests?request_ids={}", requestId));
}

}  // namespace server::sandbox
