#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/form.h"
#include "platform/http.h"

namespace platform {

struct SocialLogin {
  enum class Phase { Login, Failed, Cancelled, Unavailable };

  Phase phase = Phase::Failed;
  // What the game server shows the social network to learn who the player is.
  std::string accessToken;
};

struct SocialDialogResult {
  bool didComplete = false;
  // A query, such as "post_id=12" or "request=34".
  std::string response;
};

class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  // Asks the player only when nobody is logged in.
  virtual void login(const std::string& appId, std::vector<std::string> permissions,
                     std::function<void(const SocialLogin&)> onAnswer) = 0;
  virtual void logout() = 0;

  // A GET of a graph path such as "me/friends".
  virtual void request(const std::string& path, base::Form params,
                       std::function<void(const NetworkEvent&)> onReply) = 0;

  // "feed" or "apprequests".
  virtual void showDialog(const std::string& action, base::Form params,
                          std::function<void(const SocialDialogResult&)> onClosed) = 0;
};

}  // namespace platform
