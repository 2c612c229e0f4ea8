/*
 * Logs in to the social network, then sends one request or opens one dialog. The public methods
 * build parameters and a handler and pass them to request or showDialog, which wrap the real step
 * in a closure for afterLogin; onLogin keeps the access token and runs that closure. Two guards
 * share the work: lifetime_ covers the whole object, while whilePending drops a step once a newer
 * call or a logout has renewed action_, or the user has changed. The platform callbacks hide the
 * activity indicator outside the narrower guard, so the answer to a replaced call still hides it.
 */
#include "services/face.h"

#include "core/translations.h"
#include "services/face_replies.h"
#include "services/notices.h"

namespace services {
namespace {

constexpr int kUnauthorized = 401;

std::vector<SocialFriend> madeUpFriends() {
  constexpr int kCount = 50;
  std::vector<SocialFriend> friends;
  for (int number = 1; number <= kCount; ++number) {
    const std::string id = std::to_string(number);
    // The numbers 3, 6 and so on up to 48 count as installed, so the list has 16 friends with the
    // game and 34 without it.
    friends.push_back({.id = id, .name = "User_" + id, .installed = number % 3 == 0});
  }
  return friends;
}

}  // namespace

Face::Face(const uix::Context& ui, const Session& session) : ui_(ui), session_(session) {}

void Face::FaceSingleSignon(std::function<void(const std::optional<SocialProfile>&)> onReply) {
  const auto handle = [this, onReply = std::move(onReply)](const ServerReply& reply) {
    auto profile = profileFrom(reply);
    // The profile comes back without a token, so the one that onLogin kept is added here. It is
    // read when the reply arrives, not when the request is made.
    if (profile) profile->accessToken = accessToken_;
    onReply(profile);
  };
  request("me", base::Form().add("fields", "id,username,name"), handle);
}

void Face::FaceGetFriends(std::function<void(const std::vector<SocialFriend>&)> onReply) {
  // This must come before request, because afterLogin answers with an error notice in the
  // simulator and would never reach the handler.
  if (ui_.device.simulator) {
    setIndicator(ui_, false);
    return onReply(madeUpFriends());
  }
  const auto handle = [this, onReply = std::move(onReply)](const ServerReply& reply) {
    const auto friends = friendsFrom(reply);
    // An empty friend list is a valid answer and goes to the listener. Only a reply without a list
    // ends in the notice, and then onReply is not called.
    if (!friends) return notifyError(ui_, core::t("notification.facebook_request_failed"));
    onReply(*friends);
  };
  request("me/friends", base::Form().add("fields", "id,name,installed"), handle);
}

void Face::FaceInviteFriends(const std::optional<std::string>& to,
                             std::function<void(const std::optional<std::string>&)> onResult) {
  base::Form params;
  params.add("message", core::t("facebook.friend_invited_description", {{"me", session_.user().user_name}}));
  if (to) {
    params.add("to", *to);
  } else {
    params.add("filters", "app_non_users").add("title", core::t("facebook.friend_invited_title"));
  }
  showDialog("apprequests", params, "request", std::move(onResult));
}

void Face::FacePublishFeed(const std::string& description, std::function<void(bool)> onResult) {
  const base::Form params = base::Form()
                                .add("method", "feed")
                                .add("ref", "BragButton")
                                .add("link", ui_.config.social_page_url)
                                .add("picture", ui_.config.secure + "images/bramblix_200.png")
                                .add("name", "Bramblix")
                                .add("caption", "Get Dazzled by Colour and Frazzled by Speed!")
                                .add("description", description);
  // Only the presence of the value counts, not its text: off iOS a completed dialog without a post
  // id arrives as an empty string and still gives true.
  showDialog("feed", params, "post_id",
             [onResult = std::move(onResult)](const std::optional<std::string>& post) { onResult(post.has_value()); });
}

void Face::FaceDoesLike(std::function<void(Liking)> onResult) {
  request("me/likes", {}, [this, onResult = std::move(onResult)](const ServerReply& reply) {
    onResult(likingOf(reply, ui_.config.social_page_id));
  });
}

// Also called by request in the middle of handling a refused reply, which it then goes on to
// finish.
void Face::FaceLogout() {
  action_.renew();
  accessToken_.clear();
  ui_.platform.socialNetwork.logout();
}

void Face::afterLogin(std::function<void()> action) {
  // Renewed before whilePending is called below, so that the new step belongs to the new action.
  // In the other order the step would be dropped together with the old ones.
  action_.renew();
  if (ui_.device.simulator) {
    setIndicator(ui_, false);
    return notifyError(ui_, "Facebook not available in simulator...");
  }
  // Only the action is tied to the pending call. The answer itself is always handled while this
  // object lives, so a failed login hides the indicator even if its call was replaced.
  const auto onAnswer = [this, action = whilePending(std::move(action))](const platform::SocialLogin& login) {
    onLogin(login, action);
  };
  ui_.platform.socialNetwork.login(ui_.config.social_app_id, {"publish_actions"}, lifetime_.guard(onAnswer));
}

void Face::onLogin(const platform::SocialLogin& login, const std::function<void()>& action) {
  using Phase = platform::SocialLogin::Phase;
  // The indicator is left alone here, as the request or dialog that follows hides it when it ends.
  // Every other phase ends the call at this point, and all but Unavailable do so without a notice.
  if (login.phase == Phase::Login) {
    accessToken_ = login.accessToken;
    return action();
  }
  setIndicator(ui_, false);
  if (login.phase == Phase::Unavailable) notifyError(ui_, core::t("notification.facebook_unavailable"));
}

void Face::request(const std::string& path, const base::Form& params, std::function<void(const ServerReply&)> onReply) {
  afterLogin([this, path, params, onReply = std::move(onReply)] {
    const auto handle = whilePending([this, onReply](const platform::NetworkEvent& event) {
      // A refused token would be refused for ever, as the network asks for a login only when there is none.
      if (event.isError || event.status == kUnauthorized) FaceLogout();
      const ServerReply reply(event);
      // A refused reply that can still be decoded goes on to onReply, so the handlers must judge
      // its content: profileFrom gives nothing for an error, and likingOf gives Error without
      // `data`.
      if (!reply.isDecoded()) return notifyError(ui_, core::t("notification.facebook_request_failed"));
      onReply(reply);
    });
    ui_.platform.socialNetwork.request(path, params,
                                       lifetime_.guard([this, handle](const platform::NetworkEvent& event) {
                                         setIndicator(ui_, false);
                                         handle(event);
                                       }));
  });
}

// Only iOS tells a dialog that was sent from one that was merely closed.
void Face::showDialog(const std::string& action, const base::Form& params, const std::string& proofKey,
                      std::function<void(const std::optional<std::string>&)> onResult) {
  afterLogin([this, action, params, proofKey, onResult = std::move(onResult)] {
    const auto onClosed = [this, proofKey,
                           report = whilePending(onResult)](const platform::SocialDialogResult& result) {
      setIndicator(ui_, false);
      const auto proof = fieldOf(result.response, proofKey);
      // With the proof key "post_id" and an empty response, a completed dialog reports nothing on
      // iOS and an empty string elsewhere. A dialog that did not complete reports nothing at all,
      // as the listener is not called.
      if (result.didComplete) report(ui_.device.ios ? proof : proof.value_or(""));
    };
    ui_.platform.socialNetwork.showDialog(action, params, lifetime_.guard(onClosed));
  });
}

}  // namespace services
