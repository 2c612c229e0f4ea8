/*
 * Sends the signed invitation requests and turns their replies into cache changes, notifications
 * and listener calls. The two challenges pass a new invitation to `store`; the other requests
 * build their form with `formFor` and delete the invitation once the reply passes their checks.
 * `showFailure` both decides whether a reply failed and tells the player, so a handler that gets
 * true from it adds no message of its own.
 */
#include "services/invitations.h"

#include "core/translations.h"
#include "services/notices.h"

namespace services {

Invitations::Invitations(const uix::Context& ui, DbManager& db, Session& session, Net& net, Poll& poll)
    : ui_(ui), db_(db), session_(session), net_(net), poll_(poll) {}

void Invitations::ChallengePlayer(const std::string& otherUserId, std::function<void(bool)> onReply) {
  const base::Form form = session_.form().add("invited", otherUserId).add("version", core::api_version);
  net_.RequestSigned(net_.server("invitations/create"), form,
                     [this, onReply = std::move(onReply)](const ServerReply& reply) {
                       setIndicator(ui_, false);
                       // `store` is skipped after a failure and shows its own error, so the player
                       // gets one notification for one reply. The listener gets true only once the
                       // invitation has been stored.
                       tell(onReply, !showFailure(reply, "alert.unable_to_invite") && store(reply));
                     });
}

void Invitations::ChallengeRandom(std::function<void(bool)> onSuccess) {
  const base::Form form = session_.form().add("version", core::api_version);
  net_.RequestSigned(net_.server("invitations/random"), form,
                     [this, onSuccess = std::move(onSuccess)](const ServerReply& reply) {
                       if (showFailure(reply, "alert.unable_to_invite")) return;
                       // Without an invitation there is nothing to cache, and the request still
                       // counts as a success. With one that `store` turns down, the error has been
                       // shown and the listener is not called.
                       if (!reply.has("invitation")) {
                         notifySuccess(ui_, reply.message());
                       } else if (!store(reply)) {
                         return;
                       }
                       tell(onSuccess, base::asInteger(reply["is_ready"]) == 0);
                     });
}

void Invitations::accept(const std::string& invitationId, std::function<void()> onRemoved) {
  const auto onReply = [this, invitationId, onRemoved = std::move(onRemoved)](const ServerReply& reply) {
    if (reply.isError() || showFailure(reply, "notification.unable_complete_request")) return;
    db_.DeleteInvitation(invitationId);
    // The reply is not searched for the new match; this poll is what fetches it.
    poll_.pullNews();
    notifySuccess(ui_, reply.message());
    tell(onRemoved);
  };
  net_.RequestSigned(net_.server("invitations/accept"), formFor(invitationId), onReply);
}

void Invitations::reject(const std::string& invitationId, std::function<void()> onRemoved) {
  const auto onReply = [this, invitationId, onRemoved = std::move(onRemoved)](const ServerReply& reply) {
    // `showFailure` would also report a body that is not a JSON object. The check in front lets
    // such a body pass as a success when the reply itself is no error.
    if ((reply.isError() || reply.error()) && showFailure(reply, "notification.could_not_complete")) return;
    db_.DeleteInvitation(invitationId);
    tell(onRemoved);
  };
  net_.RequestSigned(net_.server("invitations/reject"), formFor(invitationId), onReply, Indicator::Shown);
}

void Invitations::revoke(const std::string& invitationId, std::function<void()> onRemoved) {
  const auto onReply = [this, invitationId, onRemoved = std::move(onRemoved)](const ServerReply& reply) {
    if (showFailure(reply, "notification.could_not_complete")) return;
    db_.DeleteInvitation(invitationId);
    notifySuccess(ui_, reply.message());
    tell(onRemoved);
  };
  net_.RequestSigned(net_.server("invitations/revoke"), formFor(invitationId), onReply, Indicator::Shown);
}

// False for a reply that is no failure.
bool Invitations::showFailure(const ServerReply& reply, std::string_view noReplyKey) const {
  // A JSON object is judged by its own `error`, which may be absent; anything else gets the
  // caller's general text. Both branches become an optional, so `failure` is empty only for an
  // object without an error.
  const auto failure = base::isObject(reply.json()) ? reply.error() : core::t(noReplyKey);
  if (failure) notifyError(ui_, *failure);
  return failure.has_value();
}

bool Invitations::store(const ServerReply& reply) {
  // Checked before the cache is touched: the later requests and the deletion all go by this id.
  if (!base::idAt(reply["invitation"], "id")) {
    notifyError(ui_, core::t("notification.could_not_create_invite"));
    return false;
  }
  db_.CreateInvitation(reply["invitation"], session_.user().id);
  notifySuccess(ui_, reply.message());
  return true;
}

base::Form Invitations::formFor(const std::string& invitationId) const {
  return session_.form().add("version", core::api_version).add("invitation_id", invitationId);
}

}  // namespace services
