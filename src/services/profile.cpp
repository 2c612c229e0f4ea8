/*
 * Sends account changes to the server and, once they are accepted, copies them to the user record.
 * A profile update runs two jobs at once, the request and the picture write, and they meet in
 * pictureWrites_ and heldReplies_: a reply that arrives during a write is held until the last
 * write ends. Email and password changes have no picture and are handled as soon as they are
 * answered.
 */
#include "services/profile.h"

#include "core/translations.h"
#include "services/notices.h"

namespace services {

Profile::Profile(const uix::Context& ui, Session& session, Net& net, S3Helper& s3Helper, PictureCache& pictures,
                 const PasswordFile& passwords)
    : ui_(ui), session_(session), net_(net), s3Helper_(s3Helper), pictures_(pictures), passwords_(passwords) {}

void Profile::update(const ProfileChange& change, std::function<void()> onPictureSettled) {
  // Shared by both handlers. It is read when the reply is handled, after the writes, and so holds
  // the picture's outcome by then.
  const auto pictureFailed = std::make_shared<bool>(false);
  const bool isSocial = session_.user().facebook;
  base::Form form = session_.form();
  if (isSocial) form.add("user_name", change.user_name);
  net_.AsyncSigned(net_.secure(isSocial ? "facebook/update" : "users/update"), form,
                   [this, pictureFailed](const ServerReply& reply) { onUpdated(reply, *pictureFailed); },
                   {.defer = [this](std::function<void()> handle) { afterPictureWrites(std::move(handle)); }});

  writePicture(change, session_.guard([this, pictureFailed, settled = std::move(onPictureSettled)](bool stored) {
    *pictureFailed = !stored;
    // The listener is not told, so the picture stays pending for the caller.
    if (!stored) return notifyError(ui_, core::t("notification.picture_not_saved"));
    tell(settled);
  }));
}

void Profile::writePicture(const ProfileChange& change, S3Helper::Completion onDone) {
  if (!change.picture && !change.removePicture) return;
  // Counted before the call, because S3Helper can report a failure before it returns, for instance
  // when the file cannot be read.
  ++pictureWrites_;
  const auto onWritten = [this, onDone = std::move(onDone)](bool stored) {
    // Comes before the held replies, which read the failure flag that this sets.
    onDone(stored);
    // With two writes under way the first to end brings the count from 2 to 1, and the replies go
    // on waiting. The count stands outside the session's guard, so it comes down even after a
    // sign-out.
    if (--pictureWrites_ > 0) return;
    // The list is emptied before the walk, so a handler that holds back another reply does not
    // disturb it.
    for (const auto& handle : std::exchange(heldReplies_, {})) handle();
  };
  if (change.picture) return s3Helper_.Upload(session_.user().id, *change.picture, onWritten);
  s3Helper_.Delete(session_.user().id, onWritten);
}

void Profile::afterPictureWrites(std::function<void()> handle) {
  if (pictureWrites_ == 0) return handle();
  heldReplies_.push_back(std::move(handle));
}

void Profile::onUpdated(const ServerReply& reply, bool pictureFailed) {
  if (!reply.isDecoded()) return notifyError(ui_, generalFailure());
  saveUser([&](core::UserRecord& user) {
    user.user_name = base::textAt(reply["user"], "user_name").value_or(user.user_name);
  });
  // The cached picture may be older than the one just written, so the next request fetches it
  // again.
  pictures_.renew(session_.user().id);
  // The name is saved even if the picture failed, but a success message would contradict the
  // notification already shown.
  if (!pictureFailed) notifySuccess(ui_, reply.message());
}

void Profile::saveEmail(const std::string& email) {
  net_.AsyncSigned(net_.secure("users/update"), session_.form().add("email", email),
                   [this, email](const ServerReply& reply) {
                     if (!reply.isDecoded()) return notifyError(ui_, generalFailure());
                     saveUser([&](core::UserRecord& user) { user.email = email; });
                     notifySuccess(ui_, reply.message());
                   });
}

void Profile::changePassword(const std::string& oldPassword, const std::string& newPassword) {
  const auto onReply = [this, newPassword](const ServerReply& reply) {
    if (!reply.isDecoded()) return;
    // A lockout that Net has dealt with needs no second alert.
    if (reply.error() && net_.handleLockout(reply)) return;
    if (reply.error() || reply.has("errors")) {
      return showNotice(ui_, {.message = reply.error().value_or(reply.errorsText())});
    }
    // Stored only after the server has accepted it, so signing in offline keeps to the password
    // that works online.
    passwords_.remember(session_.user().id, newPassword);
    // The record has no password to change; this just renews the time of the last sign-in.
    saveUser([](core::UserRecord&) {});
    showNotice(ui_, {"alert.success_title", reply.message()});
  };
  net_.AsyncSigned(net_.secure("users/change_password"),
                   session_.form().add("old_password", oldPassword).add("new_password", newPassword), onReply,
                   {.raw = true});
}

// A change that the server has accepted counts as a fresh sign-in.
void Profile::saveUser(const std::function<void(core::UserRecord&)>& change) {
  session_.edit([&](core::UserRecord& user) {
    change(user);
    user.last_login = ui_.platform.clock.now();
  });
}

}  // namespace services
