#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/poll.h"

namespace services {

// Turns the link of a social-network game request into a match.
class AutomaticFaceGame {
 public:
  AutomaticFaceGame(const uix::Context& ui, Session& session, Net& net, Poll& poll);

  // The request id in a link.
  static std::optional<std::string> Decode(std::string_view launchUrl, std::string_view innerKey = "request_ids");

  // The link waits until someone is signed in.
  void Setup(std::string_view launchUrl);
  void sendWaiting();

 private:
  void onReply(const ServerReply& reply);

  const uix::Context& ui_;
  Session& session_;
  Net& net_;
  Poll& poll_;
  std::vector<std::string> waiting_;
};

}  // namespace services
