/*
 * Reads a request's fields, counts attempts, collects what is to be sent after the commit, and
 * builds replies. The `refuse` functions end by throwing a `Refusal`, so code after them does not
 * run. Their answers are ordinary replies with an `error` or `errors` member, except that
 * `refuseUnknownPath` gives a 404.
 */
#include "server/api/call.h"

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace server {
namespace {

// A picture is no form.
std::string_view formTextOf(const Request& request) {
  return request.method == "POST" ? request.body : request.query();
}

}  // namespace

void Context::alert(Notice notice) {
  Rows devices = db.query("SELECT token, type, push_mode FROM devices JOIN users ON id = user_id WHERE user_id = ?",
                          {notice.userId});
  // The text is copied here and the notice moved away last, as the query and the push still need
  // it.
  Push push{.text = notice.message};
  for (std::int64_t mode = 0; devices.next(push.deviceToken, push.deviceType, mode);) {
    // Every mode but `kPushOff` sends a push, and only `kPushAll` gives it a sound.
    push.sound = mode == kPushAll;
    if (mode != kPushOff) aftermath.pushes.push_back(push);
  }
  publish(std::move(notice));
}

Call::Call(Services& all, Time time, const Request& asked, std::string_view idInPath)
    : Context(all, time), request(asked), form(base::Form::parse(formTextOf(asked))), pathId(idInPath) {}

std::int64_t Call::number(std::string_view field, std::int64_t least, std::int64_t most) const {
  const auto value = base::parseInteger(text(field));
  if (!value || *value < least || *value > most) refuseMalformed();
  return *value;
}

// The address is counted first, and once it is over its limit the subject is no longer charged.
bool Call::admitAttempt(const std::string& subject) const {
  // By digest, so that a long subject costs no more memory than a short one.
  return services.attemptsByAddress.admit(request.peer, now) &&
         services.attemptsByName.admit(base::sha256(subject), now);
}

void Call::countAttempt(const std::string& subject) const {
  // The counts live in memory, so the refusal does not undo them with the transaction.
  if (!admitAttempt(subject)) refuse(kTooManyAttempts);
}

void Call::forgiveAttempts(const std::string& subject) const {
  // Only the count by subject is cleared; the address keeps its own.
  services.attemptsByName.forgive(base::sha256(subject));
}

Response reply(const base::Json& body) {
  return {.body = base::dumpJson(body)};
}

Response replyMessage(std::string_view message) {
  return reply({{"message", message}});
}

Response emptyReply() {
  return {.body = "{}"};
}

void refuse(std::string_view error) {
  refuse(error, base::Json::object());
}

void refuse(std::string_view error, base::Json besides) {
  besides["error"] = error;
  throw Refusal(reply(besides));
}

void refuseField(std::string_view field, std::string_view error) {
  base::Json body;
  body["errors"][field].push_back(error);
  throw Refusal(reply(body));
}

void refuseMalformed() {
  refuse("The server could not understand that request.");
}

void refuseUnknownPath() {
  throw Refusal(errorResponse(404, "There is nothing at this address."));
}

}  // namespace server
