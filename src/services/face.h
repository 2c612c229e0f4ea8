#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/social_network.h"
#include "services/server_reply.h"
#include "services/session.h"

namespace services {

struct SocialProfile {
  std::string id;
  std::string username;
  std::string name;
  std::string accessToken;
};

struct SocialFriend {
  std::string id;
  std::string name;
  bool installed = false;
};

enum class Liking { Success, NotFound, Error };

// The social network. Each call logs in first and replaces the call before it. However it ends, the activity indicator
// is hidden. A failed or cancelled login, a failed request and a dialog that was not completed give no result.
class Face {
 public:
  Face(const uix::Context& ui, const Session& session);

  // Nothing when the network refuses.
  void FaceSingleSignon(std::function<void(const std::optional<SocialProfile>&)> onReply);

  // In the simulator, fifty made-up friends at once.
  void FaceGetFriends(std::function<void(const std::vector<SocialFriend>&)> onReply);

  // Invites one friend to the game, or lets the player pick among those who lack it. The result is the id of the app
  // request, or nothing for an error.
  void FaceInviteFriends(const std::optional<std::string>& to,
                         std::function<void(const std::optional<std::string>& request)> onResult);

  // The brag post, with this sentence as its description.
  void FacePublishFeed(const std::string& description, std::function<void(bool success)> onResult);

  void FaceDoesLike(std::function<void(Liking)> onResult);
  void FaceLogout();

 private:
  void afterLogin(std::function<void()> action);
  void request(const std::string& path, const base::Form& params, std::function<void(const ServerReply&)> onReply);
  void showDialog(const std::string& action, const base::Form& params, const std::string& proofKey,
                  std::function<void(const std::optional<std::string>& proof)> onResult);
  void onLogin(const platform::SocialLogin& login, const std::function<void()>& action);

  // Ties a step to the present action and to the user who began it.
  template <class Function>
  auto whilePending(Function function) const {
    return action_.guard(session_.guard(std::move(function)));
  }

  const uix::Context& ui_;
  const Session& session_;
  std::string accessToken_;
  engine::Lifetime action_;
  engine::Lifetime lifetime_;
};

}  // namespace services
