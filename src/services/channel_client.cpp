/*
 * Holds one signed request at a time open to the live service, which answers with messages and the
 * cursor for the next wait. An answer with a cursor starts the next wait; one without leads to a
 * probe and, after a pause, to a new subscribe. The callbacks are guarded by subscription_, so
 * renewing it drops what is still to come.
 */
#include "services/channel_client.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

// The service answers an idle wait after 25 seconds.
constexpr std::chrono::seconds kWaitTimeout = 35s;
constexpr std::chrono::seconds kProbeTimeout = 10s;
constexpr Duration kRetryPause = 1s;

ChannelMessage::Type typeOf(std::string_view name) {
  using Type = ChannelMessage::Type;
  if (name == "update") return Type::Update;
  if (name == "round_started") return Type::RoundStarted;
  if (name == "notify") return Type::Notify;
  // A message of an unknown type is still delivered, as Other.
  return name == "chat" ? Type::Chat : Type::Other;
}

}  // namespace

ChannelMessage messageFrom(const base::Json& value) {
  return {.pub_id = base::textAt(value, "pub_id"),
          .type = typeOf(base::textAt(value, "type").value_or("")),
          .message = base::textAt(value, "message").value_or(""),
          .game_id = base::idAt(value, "game_id").value_or("")};
}

ChannelClient::ChannelClient(const uix::Context& ui, const Session& session, const Net& net, Handlers handlers)
    : ui_(ui), session_(session), net_(net), handlers_(std::move(handlers)), subscription_(ui.stage.scheduler()) {}

ChannelClient::~ChannelClient() {
  unsubscribe();
}

void ChannelClient::subscribe() {
  unsubscribe();
  // A cursor belongs to the session it was received in. After a change of session it starts empty,
  // which onWaited takes for a new channel.
  if (!cursorOwner_.isAlive()) {
    cursorOwner_ = session_.watch();
    cursor_.clear();
  }
  if (session_.isSignedIn() && !ui_.config.live_origin.empty()) wait();
}

void ChannelClient::unsubscribe() {
  // Renewed before the cancel, so that a completion arriving because of it would find its guard
  // expired.
  subscription_.renew();
  if (const auto request = std::exchange(request_, std::nullopt)) ui_.platform.http.cancel(*request);
}

void ChannelClient::send(platform::HttpRequest request, void (ChannelClient::*onReply)(const ServerReply&)) {
  const auto onCompleted = [this, onReply](const platform::NetworkEvent& event) {
    // Cleared before the handler runs, since the handler may send the next request. Clearing it
    // afterwards would lose the new id, and unsubscribe could not cancel that request.
    request_.reset();
    if (cursorOwner_.isAlive()) (this->*onReply)(ServerReply(event));
  };
  request_ = ui_.platform.http.request(std::move(request), subscription_.guard(onCompleted));
}

void ChannelClient::wait() {
  const base::Form form = base::Form()
                              .add("subscribe_key", ui_.config.live_subscribe_key)
                              .add("user_id", session_.user().id)
                              .add("cursor", cursor_);
  send({.method = "POST",
        .url = ui_.config.live_origin + "subscribe",
        .body = net_.Sign(form.encode()),
        .timeout = kWaitTimeout},
       &ChannelClient::onWaited);
}

void ChannelClient::onWaited(const ServerReply& reply) {
  const std::string cursor = base::textAt(reply.json(), "cursor").value_or("");
  // A timeout, an error and an unreadable reply all end up here, as none of them yields a cursor.
  if (cursor.empty()) {
    return send({.url = ui_.config.live_origin + "time", .timeout = kProbeTimeout}, &ChannelClient::onProbed);
  }

  std::vector<ChannelMessage> messages;
  // The channel begins only now, and the poll that went out with this wait may have been answered earlier.
  if (cursor_.empty()) messages.push_back({.type = ChannelMessage::Type::Update});
  for (const base::Json& message : base::elementsOf(reply["messages"])) messages.push_back(messageFrom(message));

  cursor_ = cursor;
  // Needs the new cursor, and comes before delivery so that a handler calling unsubscribe cancels
  // this wait too. Such a call also expires the guard on `deliver`, and the rest of the batch is
  // dropped. The loop uses only locals.
  wait();
  const auto deliver = subscription_.guard(handlers_.onMessage);
  for (const ChannelMessage& message : messages) deliver(message);
}

void ChannelClient::onProbed(const ServerReply& reply) {
  // Scheduled before onError is called, so that a handler which unsubscribes there also calls off
  // the retry. When the probe succeeds, the retry goes ahead without a report.
  subscription_.after(kRetryPause, [this] { subscribe(); });
  if (!reply.has("time")) handlers_.onError();
}

}  // namespace services
