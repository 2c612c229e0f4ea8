#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/form.h"
#include "base/json.h"
#include "server/api/services.h"
#include "server/data/users.h"
#include "server/delivery/couriers.h"
#include "server/delivery/live_channel.h"
#include "server/message.h"

namespace server {

inline constexpr std::string_view kTooManyAttempts = "Too many attempts. Please try again in a few minutes.";

// What leaves the server once a transaction has been committed, and only then.
struct Aftermath {
  std::vector<Notice> notices;
  std::vector<Push> pushes;
  std::vector<Mail> mails;
  std::vector<std::string> logLines;
};

// One transaction.
struct Context {
  Context(Services& all, Time time) : services(all), db(all.db), now(time) {}

  // Tells the user's open clients; `alert` also tells their devices, as their push mode allows.
  void publish(Notice notice) { aftermath.notices.push_back(std::move(notice)); }
  void alert(Notice notice);
  void log(std::string line) { aftermath.logLines.push_back(std::move(line)); }

  Services& services;
  Database& db;
  const Time now;
  Aftermath aftermath;
};

// One request in its transaction.
struct Call : Context {
  Call(Services& all, Time time, const Request& asked, std::string_view idInPath);

  // Empty when the form lacks it.
  std::string text(std::string_view field) const { return form.get(field).value_or(""); }

  // Refuses the request unless the field is a whole number from `least` to `most`.
  std::int64_t number(std::string_view field, std::int64_t least, std::int64_t most) const;

  // For whatever hashes or mails. After too many requests that named `subject` or came from this address, the first
  // answers false and the second refuses the request.
  bool admitAttempt(const std::string& subject) const;
  void countAttempt(const std::string& subject) const;
  void forgiveAttempts(const std::string& subject) const;

  const Request& request;
  const base::Form form;
  const std::string pathId;
  // Who signed it. A handler that changes the user also saves them.
  User user;
};

struct Later;

// The request waits on the user's live channel.
struct Listen {
  std::string userId;
  std::string cursor;
};

using Outcome = std::variant<Response, Later, Listen>;
using Handler = std::function<Outcome(Call&)>;

// Slow work for the background. The handler that it returns finishes the request in a new transaction, in which
// anything may have changed.
struct Later {
  std::function<Handler()> work;
};

// Thrown to answer a request and undo whatever it has written.
struct Refusal : std::exception {
  explicit Refusal(Response answer) : response(std::move(answer)) {}
  Response response;
};

Response reply(const base::Json& body);
Response replyMessage(std::string_view message);
Response emptyReply();

// The texts are for players to read.
[[noreturn]] void refuse(std::string_view error);
[[noreturn]] void refuse(std::string_view error, base::Json besides);
[[noreturn]] void refuseField(std::string_view field, std::string_view error);
[[noreturn]] void refuseMalformed();
[[noreturn]] void refuseUnknownPath();

}  // namespace server
