// The real server on a database of 100,000 users and 300,000 matches, through loopback. The folder is a temporary one,
// so TMPDIR chooses the disk. Requests come on many connections at once, as they do from players.

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "base/digest.h"
#include "base/files.h"
#include "base/form.h"
#include "bench/server/client.h"
#include "server/data/matches.h"
#include "server/data/users.h"
#include "tests/hosting/server_process.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using server::test::ServerProcess;

constexpr int kUsers = 100'000;
constexpr int kMatchesStartedByEach = 3;
// Also the number of requests in flight, since each connection carries one at a time.
constexpr int kConnections = 32;
constexpr int kSlices = 10;
constexpr int kSubscribers = 10'000;
constexpr char kKey[] = "0123456789abcdef0123456789abcdef01234567";

// Scattered as real ids are.
std::string userId(int user) {
  // Numbers past the last user wrap round: 100,002 gives the id of user 2. populate() and
  // measureSubscribers() can therefore add an offset without a check.
  return 'u' + base::hex(base::md5(std::to_string(user % kUsers))).substr(0, 16);
}

// Match n + 1 is between user n and one of the three after them.
void populate(const std::filesystem::path& folder) {
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string hash = base::hashPassword("secret");
  // Left at its default seed, so the generator gives the same sequence in every run.
  std::mt19937_64 random;
  server::Database db(folder, true);
  // One transaction holds all 400,000 added rows and the update below, so the disk is not made to
  // wait for a commit per user or match.
  server::Transaction transaction(db);
  for (int n = 0; n < kUsers; ++n) {
    addUser(db,
            {.id = userId(n), .name = fmt::format("Player{}", n), .passwordHash = hash, .key = kKey, .lastSeen = now});
  }
  for (int n = 0; n < kUsers * kMatchesStartedByEach; ++n) {
    // n / kUsers is the lap, from 0 to 2, and the opponent sits lap + 1 places further on. For n =
    // 250,000 user 50,000 meets user 50,003 in match 250,001. The offset is never 0, so nobody
    // plays against themselves.
    addMatch(db, {userId(n), userId(n + n / kUsers + 1)}, server::dealCards(random), now);
  }
  db.run("UPDATE seats SET playing = 1");
  transaction.commit();
}

// The signature covers the encoded form, so it is appended last, and Content-Length counts it too.
// Extra headers must each bring their own line end.
std::string post(int user, std::string_view path, base::Form form, std::string_view headers = "") {
  std::string body = form.add("user_id", userId(user)).encode();
  body += "&signature=" + base::formSignature(body, kKey);
  return fmt::format("POST /{} HTTP/1.1\r\nHost: localhost\r\n{}Content-Length: {}\r\n\r\n{}", path, headers,
                     body.size(), body);
}

std::string status(int) {
  return "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n";
}

std::string unchangedPoll(int user) {
  std::string games;
  for (int lap = 0; lap < kMatchesStartedByEach; ++lap) {
    // Lists the match that the user started in each lap and the one in which they are the
    // opponent. User 0 gets 1 and 100,000, then 100,001 and 199,999, then 200,001 and 299,998.
    // This describes the database as populate() left it, so run() polls before it plays turns or
    // sends invitations.
    games += fmt::format("{}*0,{}*0,", lap * kUsers + user + 1, lap * kUsers + (user + kUsers - lap - 1) % kUsers + 1);
  }
  return post(user, "games/games_and_invitations",
              base::Form().add("games", games).add("invites", base::hex(base::md5(""))));
}

std::string turn(int user) {
  const auto data =
      fmt::format(R"({{"result":{},"chains":3,"connections":1,"removed":48,"time_used":"1:12"}})", 1000 + user % 9973);
  // Match user + 1 is the one that this user started in the first lap. The random key differs in
  // each request, so no turn passes for a repeat of another.
  return post(user, fmt::format("games/{}/turn", user + 1),
              base::Form()
                  .add("round", 1)
                  .add("data", data)
                  .add("inventory", R"({"bombs":1,"swaps":0,"times":0,"shuffles":0,"rows":2,"brambits_earned":3})")
                  .add("achievements", "grp.BA.Linked,"),
              fmt::format("Idempotency-Key: {}\r\n", base::hex(base::randomBytes(16))));
}

// Runs one slice of a load and returns the time that it took.
using Load = std::function<Seconds(int count)>;

// Each request is another user's, in no order that a cache could use.
Load requests(std::uint16_t port, std::string (*requestOf)(int user)) {
  // The counter lives on in the lambda, so each slice goes on where the last one stopped.
  return [port, requestOf, sent = std::int64_t{0}](int count) mutable {
    std::vector<std::string> batch;
    // Gives users 61,803, 23,606, 85,409 and so on. The step shares no factor with 100,000, so no
    // user comes twice in the first 100,000 requests, and 8,000 turns fall on 8,000 different
    // matches. The product passes the range of a 32-bit int after 34,747 requests, hence the
    // 64-bit counter.
    for (int i = 0; i < count; ++i) batch.push_back(requestOf(static_cast<int>(++sent * 61'803 % kUsers)));
    // A Client can be neither copied nor moved; a deque builds it in place and leaves it there.
    std::deque<Client> clients;
    for (int i = 0; i < kConnections; ++i) clients.emplace_back(port);

    const auto start = Clock::now();
    // The first 32 steps only send and the last 32 only receive. In between, step 40 reads the
    // answer to request 8 on connection 8 and then sends request 40 there, which keeps every
    // connection busy.
    for (int i = 0; i < count + kConnections; ++i) {
      const Client& client = clients[i % kConnections];
      if (i >= kConnections && client.receive().find(R"("games":[{)") != std::string::npos) {
        throw std::runtime_error("a poll that should be unchanged brought a match");
      }
      if (i < count) client.send(batch[i]);
    }
    return Seconds(Clock::now() - start);
  };
}

// Each insert runs outside a transaction and so is a commit of its own, which WAL with FULL
// synchronisation writes through to the disk. The database is held by reference and must outlive
// the load.
Load bareCommits(SQLite::Database& db) {
  db.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; CREATE TABLE bare (value INT)");
  return [&db](int count) {
    SQLite::Statement insert(db, "INSERT INTO bare VALUES (1)");
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i, insert.reset()) insert.exec();
    return Seconds(Clock::now() - start);
  };
}

// The two take turns, so that whatever else the machine does falls on both.
void compare(std::string_view name, const Load& load, std::string_view baseName, const Load& baseLoad, int slice,
             double goal) {
  Seconds time{};
  Seconds baseTime{};
  for (int i = 0; i < kSlices; ++i) {
    baseTime += baseLoad(slice);
    time += load(slice);
  }
  // The ratio is one of speeds: if the base takes 2 s and the load 4 s, it is 0.50. The goal is
  // printed for comparison and not enforced.
  fmt::print("{}: {:.0f}/s; {}: {:.0f}/s; ratio {:.2f} (goal: {} or more)\n", name, kSlices * slice / time.count(),
             baseName, kSlices * slice / baseTime.count(), baseTime / time, goal);
}

long residentMegabytes(const ServerProcess& process) {
  const std::string status = base::readFile(fmt::format("/proc/{}/status", process.id())).value();
  // The kernel gives VmRSS in kB, so 204,800 becomes 200.
  return std::stol(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

// From sending an invitation until the one who is invited has heard of it.
void measureSubscribers(const ServerProcess& process, std::uint16_t port) {
  const auto subscribe = [key = process.setting("live_subscribe_key")](int user, const std::string& cursor) {
    return post(user, "live/subscribe", base::Form().add("subscribe_key", key).add("cursor", cursor));
  };
  const Client sender(port);
  // The answer to an empty cursor brings the cursor from which all the subscribers below then
  // wait.
  sender.send(subscribe(0, ""));
  const std::string cursor = nlohmann::json::parse(sender.receive()).at("cursor");
  std::deque<Client> subscribers;
  // The requests are sent but not read yet: each stays open until a message arrives for its user.
  for (int user = 0; user < kSubscribers; ++user) subscribers.emplace_back(port).send(subscribe(user, cursor));

  std::vector<double> delays;
  // Every tenth subscriber from 9,999 down to 9 is invited, which gives 1,000 delays. The inviting
  // user is 10,000 places further on, so never a subscriber.
  for (int user = kSubscribers - 1; user >= 0; user -= 10) {
    const auto start = Clock::now();
    sender.send(post(user + kSubscribers, "invitations/create", base::Form().add("invited", userId(user))));
    if (subscribers[user].receive().find("notify") == std::string::npos) throw std::runtime_error("a message was lost");
    delays.push_back(Seconds(Clock::now() - start).count() * 1000);
    // Read after the delay is taken, so that the sender's connection is free for the next
    // invitation.
    sender.receive();
  }
  std::ranges::sort(delays);
  fmt::print("{} subscribers: {} MB (goal: under 200); delivery in {:.1f} ms at the 99th percentile (goal: 50)\n",
             kSubscribers, residentMegabytes(process), delays[delays.size() * 99 / 100]);
}

void run() {
  // Each subscriber takes a socket here and another in the server. The limit is set before the
  // server starts because a child process inherits it.
  const rlimit files{kSubscribers + 1000, kSubscribers + 1000};
  ::setrlimit(RLIMIT_NOFILE, &files);
  const base::TemporaryFolder folder;
  populate(folder.path());
  const ServerProcess process(folder.path());
  const std::string url = process.setting("server");
  const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
  // Lies in the server's own folder, so both kinds of commit go to the same disk.
  SQLite::Database bare(folder.path() / "bare.sqlite", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);

  compare("unchanged polls", requests(port, unchangedPoll), "GET /", requests(port, status), 4'000, 0.25);
  compare("turns", requests(port, turn), "bare durable commits", bareCommits(bare), 800, 0.5);
  measureSubscribers(process, port);
}

}  // namespace
}  // namespace bench

// An exception from any step ends the run with exit code 1, but a missed goal does not.
int main() try { bench::run(); } catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
