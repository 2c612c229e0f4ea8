// The `Idempotency-Key` of a signed request, and the reply that the server keeps under it. An input is a request:
//
//   NAME: VALUE      one header, which is the key when its name is that of the key
//   TARGET
//   BODY             all the rest
//
// A request without a key has no fingerprint. With one, the same key, address and body give the same fingerprint
// whatever else differs, and a change of any byte of them gives another; the reply kept under a fingerprint is found
// again as it was, for a day, and under no other.

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"
#include "fuzz/script.h"
#include "fuzz/target.h"
#include "server/data/replies.h"

namespace {

using namespace std::chrono_literals;
using server::Request;

constexpr server::Time kNow = std::chrono::sys_days(std::chrono::year(2030) / 1 / 2);

Request requestOf(std::string_view input) {
  auto header = fuzz::headerIn(fuzz::takeLine(input));
  Request request{.method = "POST", .target = std::string(fuzz::takeLine(input)), .body = std::string(input)};
  request.headers.push_back(std::move(header));
  return request;
}

server::Database& database() {
  static server::Database db({}, false, "file:/replies?vfs=memdb");
  return db;
}

// One byte of the key, the address or the body, chosen by the input.
Request changed(Request request, std::size_t seed) {
  std::string* parts[] = {&request.headers.front().second, &request.target, &request.body};
  std::string& part = *parts[seed % 3];
  if (part.empty()) {
    part = "x";
  } else {
    part[seed % part.size()] ^= 1;
  }
  return request;
}

void checkFingerprint(const Request& request, const std::string& fingerprint, std::size_t seed) {
  Request elsewise = request;
  elsewise.method = "PUT";
  elsewise.headers.emplace_back("User-Agent", "fuzz");
  elsewise.headers.insert(elsewise.headers.begin(), {"Idempotency-Keys", "other"});
  fuzz::require(server::fingerprintOf(elsewise) == fingerprint, "only the key, the address and the body count");
  const Request other = changed(request, seed);
  if (const auto otherFingerprint = server::fingerprintOf(other)) {
    fuzz::require(*otherFingerprint != fingerprint, "another key, address or body gives another fingerprint");
  }
}

void checkKept(const Request& request, const std::string& fingerprint, std::size_t seed) {
  server::Database& db = database();
  server::Transaction transaction(db);
  const std::string reply = base::dumpJson({{"message", request.body}});
  server::rememberReply(db, fingerprint, reply, kNow);
  fuzz::require(server::findReply(db, fingerprint, kNow) == reply, "a kept reply is found again as it was");
  fuzz::require(server::findReply(db, fingerprint, kNow + 24h - 1s) == reply, "a reply is kept for a day");
  fuzz::require(!server::findReply(db, fingerprint, kNow + 24h), "and no longer");
  if (const auto other = server::fingerprintOf(changed(request, seed))) {
    fuzz::require(!server::findReply(db, *other, kNow), "a reply is found under its own fingerprint alone");
  }
}

}  // namespace

fuzz::Misses fuzz::play(std::string_view input) {
  const Request request = requestOf(input);
  const auto fingerprint = server::fingerprintOf(request);
  const auto& [name, value] = request.headers.front();
  fuzz::require(fingerprint.has_value() == (base::asciiLower(name) == "idempotency-key" && !value.empty()),
                "a request has a fingerprint when it has a key");
  if (!fingerprint) return {};
  const std::size_t seed = std::hash<std::string_view>()(input);
  checkFingerprint(request, *fingerprint, seed);
  checkKept(request, *fingerprint, seed);
  return {};
}
