#include "server/data/replies.h"

#include "base/digest.h"

namespace server {
namespace {

constexpr std::chrono::days kLifetime(1);

}  // namespace

std::optional<std::string> fingerprintOf(const Request& request) {
  const auto key = request.header("Idempotency-Key");
  if (key.empty()) return std::nullopt;
  return base::hmacSha256(key, request.target + '\n' + request.body);
}

std::optional<std::string> findReply(Database& db, const std::string& fingerprint, Time now) {
  return db.first<std::string>("SELECT body FROM replies WHERE fingerprint = ? AND sent > ?",
                               {Blob{fingerprint}, now - kLifetime});
}

void rememberReply(Database& db, const std::string& fingerprint, const std::string& body, Time now) {
  db.run("INSERT OR REPLACE INTO replies (fingerprint, sent, body) VALUES (?, ?, ?)", {Blob{fingerprint}, now, body});
}

// Ids grow with time, so only the first rows need a look; the limit keeps a backlog from holding up the players.
void forgetOldReplies(Database& db, Time now) {
  if (db.first<Time>("SELECT sent FROM replies ORDER BY id LIMIT 1").value_or(now) > now - kLifetime) return;
  db.run("DELETE FROM replies WHERE id < (SELECT min(id) FROM replies) + 2000 AND sent <= ?", {now - kLifetime});
}

}  // namespace server
