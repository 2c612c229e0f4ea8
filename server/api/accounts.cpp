/*
 * Registers accounts, signs them in and out, and looks after their devices, push mode and e-mail
 * address. `signUp` and `logIn` hand the slow password work to `passwords` and finish in a
 * callback on a second `Call`; both end in `signIn`, which updates the user, saves once and builds
 * the reply. `authenticate` finds the user behind a signed request. `noteVisit` and
 * `registerDevice` leave saving the user to their callers.
 */
#include "server/api/accounts.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "server/api/achievements.h"
#include "server/api/passwords.h"
#include "server/api/records.h"
#include "server/data/names.h"

namespace server::accounts {
namespace {

using namespace std::chrono_literals;

constexpr int kLongestDeviceToken = 512;
constexpr std::chrono::weeks kLongAbsence(1);

// Coarse, so that a poll seldom has to write.
constexpr auto kLastSeenPrecision = 1h;

// The absence is measured from the old `lastSeen`, so the comparison has to come before the
// update. Exactly seven days already earn the achievement.
void noteVisit(User& user, Time now) {
  if (now - user.lastSeen >= kLongAbsence) user.achievements.emplace(achievements::kWelcomeBack);
  user.lastSeen = now;
}

// A token names a device, so it moves to whoever signed in there last.
void registerDevice(Call& call, User& user) {
  // Without a `mode` field the push mode stays as it is.
  if (call.form.get("mode")) user.pushMode = call.number("mode", kPushOff, kPushBanner);
  const std::string token = call.text("device_token");
  if (token.empty()) return;
  if (!isPlainText(token, 1, kLongestDeviceToken)) refuseMalformed();
  const std::string_view type = call.text("device_type") == "android" ? "android" : "ios";
  call.db.run("INSERT OR REPLACE INTO devices VALUES (?, ?, ?)", {token, user.id, type});
}

void checkRegistration(const Call& call) {
  // Both fields are checked before refusing, so the player sees all objections at once.
  base::Json errors;
  if (const auto why = objectionToName(call.db, call.text("user_name"))) errors["user_name"].push_back(*why);
  if (const auto why = passwords::objectionTo(call.text("password"))) errors["password"].push_back(*why);
  if (!errors.empty()) throw Refusal(reply({{"errors", errors}}));
}

void changeEmail(Call& call, const std::string& email) {
  if (!email.empty() && !isEmailAddress(email)) refuseField("email", "That is not a valid e-mail address.");
  if (const auto owner = findUserByEmail(call.db, email); owner && owner->id != call.user.id) {
    refuseField("email", "That e-mail address belongs to another account.");
  }
  // Compared before the assignment below, which would make the two equal. Saving the same address
  // again cancels nothing.
  if (email != call.user.email) passwords::cancelReset(call.db, call.user);
  call.user.email = email;
  saveIdentity(call.db, call.user);
}

}  // namespace

bool isSignedWith(std::string_view body, std::string_view key) {
  constexpr std::string_view kField = "&signature=";
  // The last occurrence counts: in "a=1&signature=x&signature=y" the signed part is
  // "a=1&signature=x" and the signature is "y".
  const auto at = body.rfind(kField);
  return at != std::string_view::npos &&
         base::equalSecrets(body.substr(at + kField.size()), base::formSignature(body.substr(0, at), key));
}

Outcome signUp(Call& call) {
  checkRegistration(call);
  // Counted after the check, so a name or password that is turned down uses up no attempt. Folding
  // the case makes "Fox" and "FOX" share a count.
  call.countAttempt("signup " + foldCase(call.text("user_name")));
  return passwords::afterHashing(call, call.text("password"), [](Call& resumed, const std::string& hash) {
    // Checked again, since somebody else may have taken the name while the password was being
    // hashed.
    checkRegistration(resumed);
    return reply(
        signIn(resumed, open(resumed, 'u' + base::hex(base::randomBytes(8)), resumed.text("user_name"), hash)));
  });
}

Outcome logIn(Call& call) {
  return passwords::afterChecking(call, {.name = call.text("user_name"), .password = call.text("password")},
                                  [](Call& resumed, const User& user) { return reply(signIn(resumed, user)); });
}

Outcome logOut(Call& call) {
  // The user id keeps a late sign-out from removing a token that has since moved to another
  // account.
  call.db.run("DELETE FROM devices WHERE token = ? AND user_id = ?", {call.text("device_token"), call.user.id});
  return emptyReply();
}

Outcome saveToken(Call& call) {
  registerDevice(call, call.user);
  saveUser(call.db, call.user);
  return emptyReply();
}

Outcome setPushMode(Call& call) {
  call.user.pushMode = call.number("mode", kPushOff, kPushBanner);
  saveUser(call.db, call.user);
  return emptyReply();
}

Outcome update(Call& call) {
  const auto email = call.form.get("email");
  // A missing field leaves the address alone, while an empty one removes it.
  if (email) changeEmail(call, *email);
  const char* message = !email           ? "Your profile has been updated."
                        : email->empty() ? "Your e-mail address has been removed."
                                         : "Your e-mail address has been saved.";
  return profileReply(call.user, message);
}

User authenticate(Call& call) {
  auto user = findUser(call.db, call.text("user_id"));
  if (!user || !isSignedWith(call.request.body, user->key)) {
    refuse("You have been signed out. Please sign in again.", {{"access_denied", true}});
  }
  // With a visit saved at 10:00, a request at 10:59 writes nothing and one at 11:00 does, so the
  // stored time may lag by almost an hour.
  if (call.now - user->lastSeen >= kLastSeenPrecision) {
    noteVisit(*user, call.now);
    saveUser(call.db, *user);
  }
  return std::move(*user);
}

std::optional<std::string> objectionToName(Database& db, std::string_view name, std::string_view userId) {
  if (!isPlainText(name, kShortestName, kLongestName)) {
    return fmt::format("A user name must have {} to {} characters.", kShortestName, kLongestName);
  }
  // Passing `userId` lets a user keep the name they already hold.
  if (const auto owner = findUserByName(db, name); owner && owner->id != userId) return "That user name is taken.";
  return std::nullopt;
}

User open(Call& call, std::string id, std::string name, std::string passwordHash) {
  User user{.id = std::move(id),
            .name = std::move(name),
            .passwordHash = std::move(passwordHash),
            .key = newSigningKey(),
            .created = call.now,
            .lastSeen = call.now};
  addUser(call.db, user);
  call.log(fmt::format("user {} registered", user.id));
  return user;
}

base::Json signIn(Call& call, User user) {
  // Set anew at every sign-in: unless `is_premium` is "1", the flag is cleared.
  user.premium = call.text("is_premium") == "1";
  registerDevice(call, user);
  noteVisit(user, call.now);
  saveUser(call.db, user);
  call.log(fmt::format("user {} signed in from {}", user.id, call.request.peer));
  return {{"user", userJson(call.db, user)}};
}

Response profileReply(const User& user, std::string_view message) {
  return reply({{"user", {{"id", user.id}, {"user_name", user.name}}}, {"message", message}});
}

}  // namespace server::accounts
