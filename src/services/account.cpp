/*
 * Carries the actions of the signed-in user to the server and into local state. Requests are made
 * only while someone is signed in. `logout` and `restore` leave the live channel at once, but put
 * off their clean-up and the scene change by `kPause`; both then go through the transit scene.
 */
#include "services/account.h"

#include "platform/notifications.h"
#include "services/device_fields.h"
#include "services/notices.h"

namespace services {
namespace {

// Time for the dialog that asked to close.
constexpr Duration kPause = 250ms;

}  // namespace

Account::Account(const uix::Context& ui, engine::SceneManager& scenes, DbManager& db, Session& session, Net& net,
                 Poll& poll, LiveChannel& live, Face& face, Achievements& achievements)
    : ui_(ui),
      scenes_(scenes),
      db_(db),
      session_(session),
      net_(net),
      poll_(poll),
      live_(live),
      face_(face),
      achievements_(achievements) {}

void Account::logout() {
  if (signingOut_.isPending()) return;
  // These two steps come before the sign-in check, so they happen with nobody signed in too.
  ui_.state.current_tab = 1;
  ui_.platform.notifications.cancelAll();
  if (!session_.isSignedIn()) return;

  session_.renew();
  live_.unsubscribe();
  base::Form form = session_.form();
  if (ui_.state.device_token) form.add("device_token", *ui_.state.device_token);
  // Sent before the timer's `signOut`, while the session still has a user to sign for. The empty
  // handler means that signing out does not depend on the reply.
  net_.RequestSigned(net_.secure("users/logout"), form, {});
  if (session_.user().facebook) face_.FaceLogout();

  signingOut_ = session_.after(kPause, [this] {
    goThroughTransit(scenes_, core::scene::kLoginSelect);
    session_.signOut();
    achievements_.forgetUser();
    ui_.state.was_restore = false;
  });
}

void Account::setPushMode() {
  if (!session_.isSignedIn()) return;
  const base::Form form = session_.form().add("mode", ui_.settings.pushmode);
  net_.RequestSigned(net_.secure("users/set_push_mode"), form, [this](const ServerReply& reply) {
    if (reply.isError() || reply.error()) {
      return notifyError(ui_, "Unable to save Push Notification settings. Please try again later.");
    }
    notifySuccess(ui_, "Push Notification settings saved successfully!");
  });
}

void Account::registerDeviceToken() {
  // A token that came before the sign-in is not sent from here; it stays in `state` for a later
  // call.
  if (!session_.isSignedIn() || !ui_.state.device_token) return;
  base::Form form = session_.form().add("device_token", *ui_.state.device_token);
  addDeviceType(form, ui_);
  addAndroidPushMode(form, ui_);
  net_.RequestSigned(net_.secure("users/save_token"), form, {});
}

void Account::restore() {
  if (!session_.isSignedIn()) return;
  live_.unsubscribe();
  session_.after(kPause, [this] {
    // Its reply would leave out all that the old cache held.
    poll_.abandon();
    db_.Restore(session_.user());
    setIndicator(ui_, true);
    session_.edit([this](core::UserRecord& user) { user.last_login = ui_.platform.clock.now(); });
    // Set before the move to the games list; `logout` clears it, so that the next user does not
    // start with it.
    ui_.state.was_restore = true;
    goThroughTransit(scenes_, core::scene::kGames);
  });
}

}  // namespace services
