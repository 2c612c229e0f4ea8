#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/channel_message.h"
#include "services/net.h"

namespace services {

// Waits for the messages of the signed-in user's channel, one request after another.
class ChannelClient {
 public:
  struct Handlers {
    std::function<void(const ChannelMessage&)> onMessage;
    // A wait failed and so did a probe of the service. The client tries again by itself.
    std::function<void()> onError;
  };

  ChannelClient(const uix::Context& ui, const Session& session, const Net& net, Handlers handlers);
  ~ChannelClient();

  // Goes on from where this session's last subscription ended, so that nothing is lost between two screens. A handler
  // may call either.
  void subscribe();
  void unsubscribe();

 private:
  void send(platform::HttpRequest request, void (ChannelClient::*onReply)(const ServerReply&));
  void wait();
  void onWaited(const ServerReply& reply);
  void onProbed(const ServerReply& reply);

  const uix::Context& ui_;
  const Session& session_;
  const Net& net_;
  Handlers handlers_;
  std::string cursor_;
  engine::Watch cursorOwner_;
  std::optional<platform::Http::RequestId> request_;
  engine::Scope subscription_;
};

}  // namespace services
