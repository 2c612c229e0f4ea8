#pragma once

#include <filesystem>

#include "core/config.h"
#include "desktop/sandbox/sandbox_service.h"
#include "platform/social_network.h"

namespace desktop {

// The client of the social network that our server plays. It remembers who logged in, but keeps the token only for
// the run.
class SandboxSocialNetwork : public platform::SocialNetwork {
 public:
  SandboxSocialNetwork(Overlay& overlay, platform::Http& http, const core::Config& config,
                       const std::filesystem::path& folder);

  void login(const std::string& appId, std::vector<std::string> permissions,
             std::function<void(const platform::SocialLogin&)> onAnswer) override;
  void logout() override;
  void request(const std::string& path, base::Form params,
               std::function<void(const platform::NetworkEvent&)> onReply) override;
  void showDialog(const std::string& action, base::Form params,
                  std::function<void(const platform::SocialDialogResult&)> onClosed) override;

 private:
  using Phase = platform::SocialLogin::Phase;
  using DialogListener = std::function<void(const platform::SocialDialogResult&)>;

  void offerPeople(const std::string& appId);
  void logInAs(const std::string& appId, const std::string& name);
  void failLogins(const std::string& reason);
  void answerLogins(Phase phase);

  void showFeedDialog(const base::Form& params, const DialogListener& onClosed);
  void showRequestDialog(const base::Form& params, const DialogListener& onClosed);
  void sendRequest(const std::string& message, const std::vector<std::string>& ids, const DialogListener& onClosed);

  // Passes on a good reply. Of a bad one it tells the player, and ends the dialog as not completed.
  SandboxService::Listener orGiveUp(const DialogListener& onClosed, std::function<void(const base::Json&)> onReply);
  base::Form withToken(base::Form form) const { return std::move(form.add("access_token", token_)); }

  Overlay& overlay_;
  platform::Http& http_;
  SandboxService service_;
  std::filesystem::path file_;
  std::string name_;
  std::string token_;
  std::vector<std::function<void(const platform::SocialLogin&)>> waitingLogins_;
};

}  // namespace desktop
