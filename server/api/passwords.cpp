/*
 * Changes passwords, either against the old one or through a mailed link that the app and the web
 * form both request. Hashing and verifying are put into a `Later`, which works on its own copies
 * and yields a handler that goes on with the `Call` it is given. The state may have changed by
 * then, so these handlers look up the account or the link again before they rely on it.
 */
#include "server/api/passwords.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "server/api/pages.h"
#include "server/data/names.h"

namespace server::passwords {
namespace {

using namespace std::chrono_literals;

constexpr int kShortestPassword = 3;
// The mail says "within an hour" in words, so the two must change together.
constexpr auto kLinkLifetime = 1h;
constexpr auto kPauseBetweenLinks = 10min;

// Takes the user's name, the server's base address and the token. The address must end in a slash,
// since the path follows it directly.
constexpr char kResetMail[] = R"(Hello {},

To choose a new password for Bramblix, open this link within an hour:

{}users/reset_password?token={}

If you did not ask for it, ignore this mail. Your password has not changed.
)";

constexpr char kRequestForm[] = R"(<p>{}</p>
<form method="post" action="request_password">
<label>User name or e-mail address <input name="user_info" required autofocus></label>
<button>Send me a link</button></form>)";

constexpr char kResetForm[] = R"(<p>{}</p>
<form method="post" action="reset_password"><input type="hidden" name="token" value="{}">
<label>New password <input type="password" name="password" autocomplete="new-password" required autofocus></label>
<button>Set password</button></form>)";

struct LinkRequest {
  // `AlreadySent` is apart from `Refused` because `forgot` marks that reply with an extra key. The
  // web page shows the text alone.
  enum class Result { Sent, AlreadySent, Refused };

  Result result;
  // A view, so it must point at text that outlives `requestLink`, as constants do.
  std::string_view text;
};

// The count of password attempts is kept under this key. Folding the case makes spellings of one
// name share a count, and the prefix keeps it apart from the "reset" and "link" counts.
std::string attemptsOn(std::string_view name) {
  return "password " + foldCase(name);
}

// The table holds this digest, while the token itself goes only into the mail. A token that comes
// back is hashed again to find its row.
std::string digestOf(std::string_view token) {
  return base::hex(base::sha256(token));
}

void mailLink(Call& call, const User& user) {
  // 24 random bytes make a token of 48 hex digits.
  const std::string token = base::hex(base::randomBytes(24));
  call.db.run("INSERT OR REPLACE INTO password_resets VALUES (?, ?, ?)", {user.id, digestOf(token), call.now});
  call.aftermath.mails.push_back({.to = user.email,
                                  .subject = "Your Bramblix password",
                                  .body = fmt::format(kResetMail, user.name, call.services.options.secureUrl, token),
                                  .date = call.now});
  call.log(fmt::format("user {} was mailed a password link", user.id));
}

LinkRequest requestLink(Call& call) {
  const std::string info = call.text("user_info");
  if (!call.admitAttempt("reset " + foldCase(info))) return {LinkRequest::Result::Refused, kTooManyAttempts};
  // The input is tried as an e-mail address first, then as a user name.
  auto user = findUserByEmail(call.db, info);
  if (!user) user = findUserByName(call.db, info);
  // The three cases share one answer, so it does not tell which of them applied.
  if (!user || user->isSocial() || user->email.empty()) {
    return {LinkRequest::Result::Refused, "We found no such account with an e-mail address to send a link to."};
  }
  // A link sent 9 minutes ago blocks a new one; after 10 minutes another may go out.
  if (call.db.exists("SELECT 1 FROM password_resets WHERE user_id = ? AND sent > ?",
                     {user->id, call.now - kPauseBetweenLinks})) {
    return {LinkRequest::Result::AlreadySent, "A link was sent a moment ago. Please check your e-mail."};
  }
  mailLink(call, *user);
  return {LinkRequest::Result::Sent, "We have e-mailed you a link with which to choose a new password."};
}

// Refuses the request when its link is used up or too old.
User ownerOfLink(const Call& call) {
  // Looking up a link does not use it up, so the page can be opened and then submitted. The row
  // goes when `store` saves the new password.
  const auto id = call.db.first<std::string>("SELECT user_id FROM password_resets WHERE token_hash = ? AND sent > ?",
                                             {digestOf(call.text("token")), call.now - kLinkLifetime});
  if (!id) {
    throw Refusal(pages::html("Link expired", R"(<p>This link has been used or is too old.
<a href="request_password">Ask for a new one.</a></p>)"));
  }
  return findUser(call.db, *id).value();
}

// The text is not escaped here, so it must not hold anything that a user typed.
Response requestPage(std::string_view text) {
  return pages::html("Forgotten password", fmt::format(kRequestForm, text));
}

// The text can hold a user's name and the token comes from the request, so both are escaped. The
// token stays in the form, so a rejected password can be corrected without reopening the link.
Response resetPage(const Call& call, std::string_view text) {
  return pages::html("New password", fmt::format(kResetForm, pages::escape(text), pages::escape(call.text("token"))));
}

// Saves the whole user, including other fields that the caller has changed, and ends any link
// still open, so that a link works once.
void store(Call& call, User& user, const std::string& hash) {
  user.passwordHash = hash;
  saveUser(call.db, user);
  cancelReset(call.db, user);
  call.log(fmt::format("user {} has a new password", user.id));
}

}  // namespace

Outcome change(Call& call) {
  // Checked before the old password, so an unsuitable new one does not count as an attempt.
  if (const auto why = objectionTo(call.text("new_password"))) refuse(*why);
  const Claim claim{call.user.name, call.text("old_password"), "Your old password is not correct."};
  return afterChecking(call, claim, [](Call& checked, const User&) {
    return afterHashing(checked, checked.text("new_password"), [](Call& hashed, const std::string& hash) {
      store(hashed, hashed.user, hash);
      return replyMessage("Your password has been changed.");
    });
  });
}

Outcome forgot(Call& call) {
  const auto [result, text] = requestLink(call);
  if (result == LinkRequest::Result::AlreadySent) refuse(text, {{"already_changed", true}});
  if (result == LinkRequest::Result::Refused) refuse(text);
  return replyMessage(text);
}

Outcome showRequestPage(Call&) {
  return requestPage("We will send a link to the e-mail address of your account.");
}

Outcome submitRequestPage(Call& call) {
  return requestPage(requestLink(call).text);
}

Outcome showResetPage(Call& call) {
  return resetPage(call, fmt::format("Choose a new password for {}.", ownerOfLink(call).name));
}

Outcome submitResetPage(Call& call) {
  // Checked here before any hashing, and again in the handler. If one link is submitted twice at
  // once, the first to finish deletes its row and the second is refused.
  const User owner = ownerOfLink(call);
  if (const auto why = objectionTo(call.text("password"))) return resetPage(call, *why);
  if (!call.admitAttempt("link " + owner.id)) return resetPage(call, kTooManyAttempts);
  return afterHashing(call, call.text("password"), [](Call& hashed, const std::string& hash) {
    User user = ownerOfLink(hashed);
    // Whoever else had the account is signed out, and hears no more of it.
    user.key = newSigningKey();
    hashed.db.run("DELETE FROM devices WHERE user_id = ?", {user.id});
    // Must follow the change of key, which is saved along with the hash.
    store(hashed, user, hash);
    hashed.forgiveAttempts(attemptsOn(user.name));
    return pages::html("New password", "<p>Your password has been changed. You can now sign in with it.</p>");
  });
}

std::optional<std::string> objectionTo(std::string_view password) {
  // Counts characters, not bytes: two accented letters take 4 bytes in UTF-8 but are still too
  // short.
  if (base::utf8Length(password) >= kShortestPassword) return std::nullopt;
  return fmt::format("A password must have at least {} characters.", kShortestPassword);
}

void cancelReset(Database& db, const User& user) {
  db.run("DELETE FROM password_resets WHERE user_id = ?", {user.id});
}

Later afterHashing(const Call& call, std::string password, std::function<Outcome(Call&, const std::string&)> then) {
  // Captures the cost and the password by value, so nothing here refers to the first `Call`.
  return {[password = std::move(password), cost = call.services.options.hashCost, then = std::move(then)]() -> Handler {
    return [hash = base::hashPassword(password, cost), then](Call& resumed) { return then(resumed, hash); };
  }};
}

Later afterChecking(const Call& call, Claim claim, std::function<Outcome(Call&, const User&)> then) {
  // Counted before the lookup, so unknown names count too. A right password clears the count
  // again.
  call.countAttempt(attemptsOn(claim.name));
  const auto owner = findUserByName(call.db, claim.name);
  if (!owner || owner->isSocial()) refuse(claim.refusal);

  return {[claim = std::move(claim), hash = owner->passwordHash, then = std::move(then)]() -> Handler {
    return [isRight = base::verifyPassword(hash, claim.password), claim, hash, then](Call& resumed) {
      const auto current = findUserByName(resumed.db, claim.name);
      // If the password was changed during the check, the stored hash differs from the one
      // verified, and the claim fails even though it was right at the start.
      if (!isRight || !current || current->passwordHash != hash) refuse(claim.refusal);
      resumed.forgiveAttempts(attemptsOn(claim.name));
      return then(resumed, *current);
    };
  }};
}

}  // namespace server::passwords
