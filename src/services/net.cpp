/*
 * Sends requests to the game server and decides which replies reach the listeners. `Request` makes
 * a single attempt; `AsyncSigned` packs its request into a shared `Call`, which `Async` and
 * `onCompleted` pass back and forth until an attempt succeeds or `offerRetry` asks the player.
 * Unless the call is raw, refusals are shown here and end in `onFailed`. The session is watched
 * from the moment of asking, so a late reply cannot reach the listener of a session that has
 * ended.
 */
#include "services/net.h"

#include "base/digest.h"
#include "core/translations.h"
#include "services/notices.h"

namespace services {
namespace {

// With the pause below, five failed attempts include four pauses, 6 seconds in all, before the
// player is asked.
constexpr int kAttempts = 5;
constexpr Duration kHandlingDelay = 50ms;
constexpr Duration kAttemptPause = 1500ms;
constexpr Duration kRetryDelay = 250ms;
constexpr std::size_t kIdempotencyKeyBytes = 16;

}  // namespace

// What the attempts of one request share. It is constant, so a retry sends the same body,
// signature and key.
struct Net::Call {
  platform::HttpRequest request;
  Listener listener;
  Managed how;
  engine::Watch session;
};

Net::Net(const uix::Context& ui, engine::SceneManager& scenes, Session& session, std::function<void()> logout)
    : ui_(ui), scenes_(scenes), session_(session), logout_(std::move(logout)), scope_(ui.stage.scheduler()) {}

std::string Net::server(std::string_view path) const {
  return ui_.config.server + std::string(path);
}

std::string Net::secure(std::string_view path) const {
  return ui_.config.secure + std::string(path);
}

std::string Net::Sign(std::string body) const {
  if (!session_.isSignedIn()) return body;
  // The signature covers the body as it was before this field, so nothing may be added to the form
  // afterwards.
  return body + "&signature=" + base::formSignature(body, session_.user().key);
}

void Net::Request(platform::HttpRequest request, Listener listener, Indicator indicator) {
  if (indicator == Indicator::Shown) setIndicator(ui_, true);
  const auto onCompleted = [this, listener = std::move(listener), indicator,
                            session = session_.watch()](const platform::NetworkEvent& event) {
    // Hidden before the session is checked, or it would stay on screen after a logout.
    if (indicator == Indicator::Shown) setIndicator(ui_, false);
    if (listener && session.isAlive()) listener(ServerReply(event));
  };
  ui_.platform.http.request(std::move(request), scope_.guard(onCompleted));
}

void Net::RequestSigned(std::string url, const base::Form& form, Listener listener, Indicator indicator) {
  Request({.method = "POST", .url = std::move(url), .body = Sign(form.encode())}, std::move(listener), indicator);
}

void Net::AsyncSigned(std::string url, const base::Form& form, Listener listener) {
  AsyncSigned(std::move(url), form, std::move(listener), Managed());
}

void Net::AsyncSigned(std::string url, const base::Form& form, Listener listener, Managed how) {
  platform::HttpRequest request{.method = "POST", .url = std::move(url), .body = Sign(form.encode())};
  // Made once for the call and not for each attempt, so that the server can recognise a repeat of
  // a request it has already carried out.
  request.headers.emplace_back("Idempotency-Key", base::hex(base::randomBytes(kIdempotencyKeyBytes)));
  const auto call =
      std::make_shared<Call>(Call{std::move(request), std::move(listener), std::move(how), session_.watch()});
  Async(call, 1, call->how.indicator);
}

void Net::Async(const SharedCall& call, int attempt, Indicator indicator) {
  // The session may have ended during a pause; the indicator from the previous attempt must go
  // then.
  if (!call->session.isAlive()) return setIndicator(ui_, false);
  if (indicator == Indicator::Shown) setIndicator(ui_, true);
  ui_.platform.http.request(call->request, scope_.guard([this, call, attempt](const platform::NetworkEvent& event) {
    // Holds its own copy of the event, since it runs after this callback has returned, and with
    // `defer` possibly much later.
    const auto handle = scope_.guard([this, call, attempt, event] { onCompleted(call, attempt, ServerReply(event)); });
    scope_.after(kHandlingDelay, [call, handle] {
      if (call->how.defer) return call->how.defer(handle);
      handle();
    });
  }));
}

void Net::onCompleted(const SharedCall& call, int attempt, const ServerReply& reply) {
  // An empty body counts as a failed attempt even without a network error.
  const bool failed = reply.isError() || reply.response().empty();
  if (failed && attempt < kAttempts && call->session.isAlive()) {
    // Returns with the indicator still on, and later attempts show it even if the first was
    // hidden.
    scope_.after(kAttemptPause, [this, call, attempt] { Async(call, attempt + 1, Indicator::Shown); });
    return;
  }
  setIndicator(ui_, false);
  if (!call->session.isAlive()) return;
  if (failed) return offerRetry(call);
  // A raw call skips `showRefusal` altogether, so its listener has to deal with errors and
  // lockouts.
  if (!call->how.raw && showRefusal(reply)) return tell(call->how.onFailed);
  tell(call->listener, reply);
}

void Net::offerRetry(const SharedCall& call) {
  const auto onAnswer = [this, call](platform::AlertAnswer answer) {
    // 0 is the first button, retry. It begins again at attempt 1 with the same call, so five more
    // attempts follow under the old key.
    if (answer != 0) return tell(call->how.onFailed);
    scope_.after(kRetryDelay, [this, call] { Async(call, 1, Indicator::Shown); });
  };
  ui_.platform.native.showAlert({core::t("alert.error_title"),
                                 core::t("alert.network_error_message"),
                                 {core::t("alert.retry_button"), core::t("alert.cancel_button")}},
                                session_.guard(onAnswer));
}

bool Net::showRefusal(const ServerReply& reply) {
  // Takes precedence over `error` and does not reload the scene. The reply is refused even when
  // there is no text to show.
  if (reply.has("errors")) {
    if (auto text = reply.errorsText(); !text.empty()) showNotice(ui_, {.message = std::move(text)});
    return true;
  }
  const auto error = reply.error();
  if (!error) return false;
  if (handleLockout(reply)) return true;
  // The scene is reloaded when the notice closes, but `onFailed` runs as soon as this returns. The
  // scene reloaded is the one current at closing.
  showNotice(ui_, {.message = *error, .onClosed = session_.guard([this] { reloadScene(); })});
  return true;
}

bool Net::handleLockout(const ServerReply& reply) {
  if (reply.has("maintenance")) {
    // A round in progress is not interrupted, yet the reply still counts as handled.
    if (scenes_.currentName() != core::scene::kRound) scenes_.gotoScene(core::scene::kMaintenance);
    return true;
  }
  if (!reply.has("access_denied")) return false;
  notifyError(ui_, reply.error().value_or(""));
  logout_();
  return true;
}

// A rebuilt round would start again, and a rebuilt transit scene would lead to itself.
void Net::reloadScene() {
  const std::string name = scenes_.currentName();
  if (name != core::scene::kRound && name != core::scene::kTransit) goThroughTransit(scenes_, name);
}

}  // namespace services
