#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene.h"
#include "services/server_reply.h"
#include "services/session.h"

namespace services {

enum class Indicator { Hidden, Shown };

// The client of the game server. A listener is called only while the session that asked lasts; an activity indicator
// that a request showed is hidden either way.
class Net {
 public:
  using Listener = std::function<void(const ServerReply&)>;

  struct Managed {
    // Hidden holds for the first attempt only.
    Indicator indicator = Indicator::Shown;
    // Refusals go to the listener too.
    bool raw = false;
    // The listener will not be called: the player gave up, or the refusal has been shown.
    std::function<void()> onFailed;
    // Is handed the handling of each attempt's outcome, to run it at once or later.
    std::function<void(std::function<void()> handle)> defer;
  };

  Net(const uix::Context& ui, engine::SceneManager& scenes, Session& session, std::function<void()> logout);

  std::string server(std::string_view path) const;
  std::string secure(std::string_view path) const;

  // The body as it is when nobody is signed in.
  std::string Sign(std::string body) const;

  // One attempt. The listener may be empty.
  void Request(platform::HttpRequest request, Listener listener, Indicator indicator = Indicator::Hidden);
  void RequestSigned(std::string url, const base::Form& form, Listener listener,
                     Indicator indicator = Indicator::Hidden);

  // Up to five attempts and then the offer to retry, all under one idempotency key.
  void AsyncSigned(std::string url, const base::Form& form, Listener listener, Managed how);
  void AsyncSigned(std::string url, const base::Form& form, Listener listener);

  // Acts on `maintenance` or `access_denied`. False for a reply with neither.
  bool handleLockout(const ServerReply& reply);

 private:
  struct Call;
  using SharedCall = std::shared_ptr<const Call>;

  void Async(const SharedCall& call, int attempt, Indicator indicator);
  void onCompleted(const SharedCall& call, int attempt, const ServerReply& reply);
  void offerRetry(const SharedCall& call);
  bool showRefusal(const ServerReply& reply);
  void reloadScene();

  const uix::Context& ui_;
  engine::SceneManager& scenes_;
  Session& session_;
  std::function<void()> logout_;
  engine::Scope scope_;
};

}  // namespace services
