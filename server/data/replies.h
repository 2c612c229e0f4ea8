#pragma once

#include <optional>
#include <string>

#include "server/data/database.h"
#include "server/message.h"

// The replies that a repeated request gets again.
namespace server {

// Nothing for a request without an Idempotency-Key. The body names the user, and may hold a password; since the key
// is not stored, the fingerprint is no help in guessing that.
std::optional<std::string> fingerprintOf(const Request& request);

std::optional<std::string> findReply(Database& db, const std::string& fingerprint, Time now);
void rememberReply(Database& db, const std::string& fingerprint, const std::string& body, Time now);
void forgetOldReplies(Database& db, Time now);

}  // namespace server
