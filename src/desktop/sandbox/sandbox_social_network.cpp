/*
 * Plays a social network through a small web service, with dialogs of its own for choosing a
 * person, posting and inviting. A login yields token_, which later requests carry; the chosen name
 * is saved to a file, so that a new token can be had without asking again. Logins that overlap
 * wait in waitingLogins_ and share one answer. A refused token is dropped, while the name stays
 * until logout().
 */
#include "desktop/sandbox/sandbox_social_network.h"

#include <utility>

#include <fmt/format.h>

#include "base/ranges.h"
#include "base/text.h"
#include "desktop/sandbox/record_file.h"
#include "desktop/sandbox/social_dialogs.h"

namespace desktop {
namespace {

using Reply = SandboxService::Reply;

std::vector<Person> peopleIn(const base::Json& reply, bool withoutPlayers = false) {
  std::vector<Person> people;
  for (const base::Json& entry : base::elementsOf(base::memberOf(reply, "data"))) {
    const auto id = base::idAt(entry, "id");
    const auto name = base::textAt(entry, "name");
    // Entries without an id or a name are left out, as are, on demand, the friends who already
    // have the game.
    if (id && name && !(withoutPlayers && base::flagAt(entry, "installed"))) people.push_back({*id, *name});
  }
  return people;
}

AppRequest appRequestOf(const base::Form& params, const base::Json& friends) {
  AppRequest request{.title = params.get("title").value_or("Invite a Friend"),
                     .message = params.get("message").value_or(""),
                     .friends = peopleIn(friends, params.get("filters") == "app_non_users"),
                     .chosen = base::split(params.get("to").value_or(""), ",")};
  // Named recipients narrow the list to themselves: of the friends 1, 2 and 3, "2,9" leaves only
  // 2. The chosen ids stay as given, 9 included.
  if (!request.chosen.empty()) {
    std::erase_if(request.friends, [&](const Person& person) { return !base::contains(request.chosen, person.id); });
  }
  return request;
}

// Completed, with that key of the reply as its response.
platform::SocialDialogResult completedWith(const base::Json& reply, const std::string& key) {
  return {.didComplete = true, .response = base::Form().add(key, base::textAt(reply, key).value_or("")).encode()};
}

}  // namespace

// The name is read through file_, so file_ must be declared before name_. Only the name is on
// disk: each run begins without a token, and its first login has to fetch one.
SandboxSocialNetwork::SandboxSocialNetwork(Overlay& overlay, platform::Http& http, const core::Config& config,
                                           const std::filesystem::path& folder)
    : overlay_(overlay),
      http_(http),
      service_(overlay, http, config.social_url),
      file_(folder / "social.json"),
      name_(base::textAt(readRecord(file_), "name").value_or("")) {}

void SandboxSocialNetwork::login(const std::string& appId, std::vector<std::string> /*permissions*/,
                                 std::function<void(const platform::SocialLogin&)> onAnswer) {
  waitingLogins_.push_back(std::move(onAnswer));
  // The first caller's login is under way and will answer this one too. So every path below must
  // end in answerLogins(), or all later logins would wait for good.
  if (waitingLogins_.size() > 1) return;
  if (!service_.isConfigured()) return overlay_.later([this] { answerLogins(Phase::Unavailable); });
  if (!token_.empty()) {
    // The token is looked at again when the answer is due, since a logout or a refused request may
    // have cleared it in the meantime.
    return overlay_.later([this] { answerLogins(token_.empty() ? Phase::Cancelled : Phase::Login); });
  }
  if (name_.empty()) return offerPeople(appId);
  logInAs(appId, name_);
}

void SandboxSocialNetwork::logout() {
  // Without a name, the next login offers the people again instead of going back to the same one.
  name_.clear();
  token_.clear();
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

void SandboxSocialNetwork::request(const std::string& path, base::Form params,
                                   std::function<void(const platform::NetworkEvent&)> onReply) {
  http_.request({.url = service_.urlOf(path, withToken(std::move(params)))},
                [this, onReply](const platform::NetworkEvent& event) {
                  // Cleared before the caller hears of it, so that a login made from within
                  // onReply asks for a new token and is not given the refused one.
                  if (event.status == 401) token_.clear();
                  onReply(event);
                });
}

void SandboxSocialNetwork::showDialog(const std::string& action, base::Form params, DialogListener onClosed) {
  // Every other action is taken for a request to friends.
  if (action == "feed") return showFeedDialog(params, onClosed);
  showRequestDialog(params, onClosed);
}

void SandboxSocialNetwork::offerPeople(const std::string& appId) {
  service_.get("people", {}, [this, appId](const Reply& reply) {
    if (!reply.error.empty()) return failLogins(reply.error);
    askWhoToBe(
        overlay_, peopleIn(reply.body), [this, appId](const std::string& name) { logInAs(appId, name); },
        [this] { answerLogins(Phase::Cancelled); });
  });
}

void SandboxSocialNetwork::logInAs(const std::string& appId, const std::string& name) {
  service_.post("login", base::Form().add("app_id", appId).add("name", name), [this, name](const Reply& reply) {
    // A reply without a token is a failure, whatever else it says; name_ and the file then stay as
    // they were.
    token_ = base::textAt(reply.body, "access_token").value_or("");
    if (token_.empty()) return failLogins(reply.error);
    // The file is written only when the name changes, and not each time that a known person
    // fetches a new token.
    if (std::exchange(name_, name) != name) base::writeJsonFile(file_, {{"name", name}});
    answerLogins(Phase::Login);
  });
}

// The game says nothing of a failed login, as that is the network's own business.
void SandboxSocialNetwork::failLogins(const std::string& reason) {
  overlay_.showAlert({.title = "Not Logged In", .message = reason});
  answerLogins(Phase::Failed);
}

void SandboxSocialNetwork::answerLogins(Phase phase) {
  const platform::SocialLogin answer{.phase = phase, .accessToken = token_};
  // The list is emptied before the first answer: a listener that logs in again then starts a new
  // login, and does not add to the list being walked.
  for (const auto& onAnswer : std::exchange(waitingLogins_, {})) onAnswer(answer);
}

void SandboxSocialNetwork::showFeedDialog(const base::Form& params, const DialogListener& onClosed) {
  // The dialog outlives this call, so its callbacks hold copies of the parameters and of the
  // listener, not the references.
  const auto post = [this, params, onClosed] {
    service_.post("me/feed", withToken(params), orGiveUp(onClosed, [onClosed](const base::Json& reply) {
                    onClosed(completedWith(reply, "post_id"));
                  }));
  };
  std::vector<std::string> lines;
  // Only the fields that have a text get a line: with a caption, an empty description and a link,
  // the post shows two lines and no gap.
  for (const char* field : {"caption", "description", "link"}) {
    if (const auto text = params.get(field); text && !text->empty()) lines.push_back(*text);
  }
  askToPost(
      overlay_,
      {.author = name_, .headline = params.get("name").value_or(""), .text = fmt::to_string(fmt::join(lines, "\n"))},
      post, [onClosed] { onClosed({}); });
}

void SandboxSocialNetwork::showRequestDialog(const base::Form& params, const DialogListener& onClosed) {
  // The friends are fetched first, so the dialog opens only once there is a list to choose from;
  // if that fails, the player sees an alert in its place.
  service_.get("me/friends", withToken({}), orGiveUp(onClosed, [this, params, onClosed](const base::Json& friends) {
                 const AppRequest request = appRequestOf(params, friends);
                 const auto send = [this, message = request.message, onClosed](const std::vector<std::string>& ids) {
                   sendRequest(message, ids, onClosed);
                 };
                 askWhomToInvite(overlay_, request, send, [onClosed] { onClosed({}); });
               }));
}

void SandboxSocialNetwork::sendRequest(const std::string& message, const std::vector<std::string>& ids,
                                       const DialogListener& onClosed) {
  const auto form = base::Form().add("message", message).add("to", fmt::to_string(fmt::join(ids, ",")));
  // The game hears of the finished request only when the player closes the dialog with the link,
  // though the result is taken from the reply now, while its body still exists.
  service_.post("apprequests", withToken(form), orGiveUp(onClosed, [this, onClosed](const base::Json& reply) {
                  showRequestLink(overlay_, base::textAt(reply, "link").value_or(""),
                                  [onClosed, result = completedWith(reply, "request")] { onClosed(result); });
                }));
}

// Wraps a handler that cares only for good replies. On an error the handler is skipped, and
// onClosed gets an empty result once the player has answered the alert, so the game is not left
// waiting for a dialog that never came.
SandboxService::Listener SandboxSocialNetwork::orGiveUp(const DialogListener& onClosed,
                                                        std::function<void(const base::Json&)> onReply) {
  return [this, onClosed, onReply = std::move(onReply)](const Reply& reply) {
    if (reply.error.empty()) return onReply(reply.body);
    // The token may be what was refused; the next login fetches a new one without asking.
    token_.clear();
    overlay_.showAlert({.title = "Not Sent", .message = reply.error},
                       [onClosed](platform::AlertAnswer) { onClosed({}); });
  };
}

}  // namespace desktop
