/*
 * Takes the request id out of a launch link, keeps it until someone is signed in, and then asks
 * the server to create the match. Setup tries to send at once; what it could not send stays in
 * waiting_ until sendWaiting is called again.
 */
#include "services/automatic_face_game.h"

#include "base/text.h"
#include "core/utils.h"
#include "services/notices.h"

namespace services {
namespace {

// The value of the first "key=value" whose key contains `keyPart`. Neither is empty, and neither holds "&" or "=".
std::optional<std::string> firstValue(std::string_view text, std::string_view keyPart) {
  for (const std::string& field : base::split(text, "&")) {
    const auto runs = core::Utils::Explode("=", field).value_or(std::vector<std::string>());
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
      if (!runs[i].empty() && !runs[i + 1].empty() && runs[i].find(keyPart) != std::string::npos) return runs[i + 1];
    }
  }
  return std::nullopt;
}

}  // namespace

AutomaticFaceGame::AutomaticFaceGame(const uix::Context& ui, Session& session, Net& net, Poll& poll)
    : ui_(ui), session_(session), net_(net), poll_(poll) {}

std::optional<std::string> AutomaticFaceGame::Decode(std::string_view launchUrl, std::string_view innerKey) {
  // The empty key part matches the first pair, whose value is itself an encoded link. From
  // "a?t=b%3Frequest_ids%3D12" comes "b?request_ids=12" and from that "12". Decoding must follow
  // the first split, or the inner "&" and "=" would be taken for outer ones.
  const auto inner = firstValue(launchUrl, "");
  return inner ? firstValue(base::urlDecode(*inner), innerKey) : std::nullopt;
}

void AutomaticFaceGame::Setup(std::string_view launchUrl) {
  if (auto requestId = Decode(launchUrl)) waiting_.push_back(std::move(*requestId));
  sendWaiting();
}

void AutomaticFaceGame::sendWaiting() {
  if (!session_.isSignedIn()) return;
  // The queue is emptied before the first request goes out, so a later call cannot send the same
  // id twice.
  for (const std::string& requestId : std::exchange(waiting_, {})) {
    net_.RequestSigned(net_.server("facebook/create_game"), session_.form().add("request_id", requestId),
                       [this](const ServerReply& reply) { onReply(reply); });
  }
}

void AutomaticFaceGame::onReply(const ServerReply& reply) {
  if (reply.isError()) return;
  if (!reply.isDecoded()) return showNotice(ui_, {"alert.error", reply.response(), "btn.ok"});
  if (!reply.has("success")) return notifyError(ui_, reply.error().value_or(""));
  notifySuccess(ui_, reply.message());
  poll_.pullNews();
}

}  // namespace services
