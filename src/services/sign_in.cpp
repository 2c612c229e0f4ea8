/*
 * Turns a name and password, or a social profile, into a signed-in session. Each way posts a form,
 * `userOf` either yields a usable user or ends the attempt, and `welcome` does the extras before
 * `enter` switches the session and the scene. The offline login skips `welcome` and goes straight
 * to `enter`. The social way has two stages, sign-on and then `connect`, with a timer that limits
 * how long the activity indicator stays up.
 */
#include "services/sign_in.h"

#include "core/record_json.h"
#include "core/translations.h"
#include "services/device_fields.h"
#include "services/local_notifications.h"
#include "services/notices.h"

namespace services {
namespace {

base::Form credentials(const std::string& name, const std::string& password) {
  return base::Form().add("user_name", name).add("password", password).add("version", core::api_version);
}

// False when there is a reply to read.
bool showNetworkFailure(const uix::Context& ui, const ServerReply& reply) {
  if (reply.isError()) {
    showNotice(ui, {.message = core::t("alert.network_error"), .button = "btn.ok"});
  } else if (!base::isObject(reply.json())) {
    notifyError(ui, generalFailure());
  }
  // The result depends only on the JSON, so a caller that goes on has an object to read fields
  // from.
  return !base::isObject(reply.json());
}

}  // namespace

SignIn::SignIn(const uix::Context& ui, engine::SceneManager& scenes, DbManager& db, Session& session, Net& net,
               Face& face, Achievements& achievements, const PasswordFile& passwords, std::function<void()> onSignedIn)
    : ui_(ui),
      scenes_(scenes),
      db_(db),
      session_(session),
      net_(net),
      face_(face),
      achievements_(achievements),
      passwords_(passwords),
      onSignedIn_(std::move(onSignedIn)) {}

void SignIn::login(const std::string& name, const std::string& password) {
  base::Form form = credentials(name, password);
  addDeviceType(form, ui_);
  addPushRegistration(form, ui_);
  addEdition(form, ui_);
  post("users/login", form, [this, name, password](const ServerReply& reply) {
    // Only a failed request tries the offline way. If that finds no match, `userOf` shows the
    // network notice for the same reply.
    if (reply.isError() && loginOffline(name, password)) return;
    const auto user = userOf(reply);
    if (!user) return;
    passwords_.remember(user->id, password);
    welcome(*user, {achievement::kWelcome}, core::scene::kGames);
  });
}

bool SignIn::loginOffline(const std::string& name, const std::string& password) {
  const auto user = db_.GetUserByName(name);
  // The password is checked under the stored id, not the name. A record without a key is refused,
  // as `Session` would not take it up at the next start either.
  if (!user || user->key.empty() || !passwords_.matches(user->id, password)) return false;
  enter(*user, core::scene::kGames);
  return true;
}

void SignIn::signUp(const std::string& name, const std::string& password) {
  base::Form form = credentials(name, password);
  addPushRegistration(form, ui_);
  addDeviceType(form, ui_);
  addEdition(form, ui_);
  post("users/signup", form, [this, password](const ServerReply& reply) {
    const auto user = userOf(reply);
    if (!user) return;
    passwords_.remember(user->id, password);
    welcome(*user, {}, core::scene::kTutorial);
  });
}

void SignIn::loginSocial() {
  // Ten seconds cover the sign-on; `connect` then starts a new limit of thirty for the server's
  // answer.
  restartSafetyTimer(10s);
  setIndicator(ui_, true);
  face_.FaceSingleSignon([this](const std::optional<SocialProfile>& profile) {
    if (!profile) return notifyError(ui_, core::t("notification.unable_login_facebook"));
    connect(*profile);
  });
}

void SignIn::connect(const SocialProfile& profile) {
  restartSafetyTimer(30s);
  base::Form form;
  form.add("id", profile.id)
      .add("user_name", profile.username.empty() ? profile.name : profile.username)
      .add("full_name", profile.name)
      .add("version", core::api_version);
  addEdition(form, ui_);
  addPushRegistration(form, ui_);
  addDeviceType(form, ui_);
  form.add("access_token", profile.accessToken);
  post("facebook/connect", form, [this](const ServerReply& reply) {
    // Left running, the timer could hide the indicator of a later request.
    safetyTimer_.cancel();
    auto user = userOf(reply);
    if (!user) return;
    // Set before `welcome`, so that the flag is saved with the record at sign-in.
    user->facebook = true;
    welcome(*user, {achievement::kWelcome, achievement::kFacetastic},
            reply.has("new_facebook_user") ? core::scene::kTutorial : core::scene::kGames);
  });
}

void SignIn::restartSafetyTimer(Duration limit) {
  safetyTimer_.cancel();
  // The timer hides the indicator and does not cancel the request. Being tied to the session, it
  // is dropped at the next sign-in or sign-out.
  safetyTimer_ = session_.after(limit, [this] { setIndicator(ui_, false); });
}

void SignIn::post(std::string_view path, const base::Form& form, Net::Listener listener) {
  net_.Request({.method = "POST", .url = net_.secure(path), .body = form.encode()}, std::move(listener),
               Indicator::Shown);
}

// Where there is no user, the player has been told why.
std::optional<core::UserRecord> SignIn::userOf(const ServerReply& reply) const {
  if (showNetworkFailure(ui_, reply)) return std::nullopt;
  if (reply.has("errors") || reply.error()) {
    auto text = reply.has("errors") ? reply.errorsText() : *reply.error();
    if (!text.empty()) showNotice(ui_, {.message = std::move(text)});
    return std::nullopt;
  }
  auto user = core::userFrom(reply["user"]);
  // A user without a key counts as a failed sign-in, even if the rest of the record could be read.
  if (user && !user->key.empty()) return user;
  notifyError(ui_, generalFailure());
  return std::nullopt;
}

void SignIn::welcome(const core::UserRecord& user, std::initializer_list<std::string_view> unlocks,
                     std::string_view scene) {
  for (const std::string_view id : unlocks) achievements_.StoreUnlock(id);
  if (ui_.config.is_premium) {
    achievements_.StoreUnlock(achievement::kPremium);
  } else {
    LocalNotifications(ui_).Schedule();
  }
  enter(user, scene);
}

void SignIn::enter(const core::UserRecord& user, std::string_view scene) {
  // The session comes first, so the new scene finds the user in place. Its renewal drops what was
  // tied to the previous user, and `onSignedIn_` runs once both calls have returned.
  session_.signIn(user);
  scenes_.gotoScene(scene);
  onSignedIn_();
}

void SignIn::forgotPassword(const std::string& nameOrEmail, std::function<void(const std::string&)> openPage) {
  net_.RequestSigned(
      net_.secure("users/forgot_password"), base::Form().add("user_info", nameOrEmail),
      [this, openPage = std::move(openPage)](const ServerReply& reply) { onForgotPassword(reply, openPage); },
      Indicator::Shown);
}

void SignIn::onForgotPassword(const ServerReply& reply, const std::function<void(const std::string&)>& openPage) const {
  constexpr std::string_view kTitle = "alert.forgot_password_title";
  if (showNetworkFailure(ui_, reply)) return;
  const auto error = reply.error();
  // An `already_changed` reply gets a plain notice even if it carries an error. Otherwise a reply
  // without an error shows its message, and one with an error offers a choice between trying again
  // and the web page.
  if (reply.has("already_changed")) return showNotice(ui_, {kTitle, error.value_or(""), "btn.ok"});
  if (!error) return showNotice(ui_, {kTitle, reply.message()});
  ui_.platform.native.showAlert(
      {core::t(kTitle), *error, {core::t("btn.try_again"), core::t("btn.request_new_password")}},
      [openPage, url = net_.secure("users/request_password")](platform::AlertAnswer answer) {
        // Answers count from 0, so 1 is the second button, the request for a new password.
        if (answer == 1) openPage(url);
      });
}

}  // namespace services
