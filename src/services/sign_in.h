#pragma once

#include <functional>
#include <string>

#include "services/achievements.h"
#include "services/face.h"
#include "services/net.h"
#include "services/password_file.h"

namespace services {

// The ways in. The screens check their fields; all that follows is done here: the activity indicator, every alert, and
// after a sign-in the change to the games list or the tutorial.
class SignIn {
 public:
  SignIn(const uix::Context& ui, engine::SceneManager& scenes, DbManager& db, Session& session, Net& net, Face& face,
         Achievements& achievements, const PasswordFile& passwords, std::function<void()> onSignedIn);

  // Without a network it signs in a user of this device whose password matches.
  void login(const std::string& name, const std::string& password);
  void signUp(const std::string& name, const std::string& password);
  void loginSocial();

  // `openPage` is given the page's address when the player chooses to request a new password there. Guard it.
  void forgotPassword(const std::string& nameOrEmail, std::function<void(const std::string& url)> openPage);

 private:
  void connect(const SocialProfile& profile);
  void post(std::string_view path, const base::Form& form, Net::Listener listener);
  std::optional<core::UserRecord> userOf(const ServerReply& reply) const;
  bool loginOffline(const std::string& name, const std::string& password);
  void welcome(const core::UserRecord& user, std::initializer_list<std::string_view> unlocks, std::string_view scene);
  void enter(const core::UserRecord& user, std::string_view scene);
  void restartSafetyTimer(Duration limit);
  void onForgotPassword(const ServerReply& reply, const std::function<void(const std::string&)>& openPage) const;

  const uix::Context& ui_;
  engine::SceneManager& scenes_;
  DbManager& db_;
  Session& session_;
  Net& net_;
  Face& face_;
  Achievements& achievements_;
  const PasswordFile& passwords_;
  std::function<void()> onSignedIn_;
  engine::Timer safetyTimer_;
};

}  // namespace services
