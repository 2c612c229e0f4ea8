#pragma once

#include <memory>

#include "modals/dialog_context.h"
#include "support/sandbox.h"

namespace support {

class World;

// The real game on a device of its own. Its `advance` lets the whole world's time pass.
class Client : public Player {
 public:
  Client(World& world, const Setup& setup);
  ~Client() override;

  // Kills the app; its files stay.
  void quit();
  void launch(platform::LaunchOptions options = {});
  bool isRunning() const { return app_ != nullptr; }

  // A suspended app gets no frames and no replies.
  void suspend();
  void resume();
  bool pressBack() { return app().onBackKey(); }

  // Who the player is on the sandbox social network from now on; gives that person's id. The network's dialogs are
  // completed as they are offered, an open app request for five of the player's friends.
  std::string useSocialName(const std::string& name);

  platform::Application& app() const { return *app_; }
  const uix::DialogContext& context() const { return *context_; }
  const uix::Context& ui() const { return context().ui; }
  services::Services& services() const { return context().services; }
  engine::Stage& stage() override { return ui().stage; }

  const core::UserRecord& user() const { return ui().state.user.value(); }
  const std::string& scene() const { return context().scenes.currentName(); }
  // Has entered it, and can be tapped.
  bool isOn(std::string_view sceneName) const;

 private:
  friend class World;

  void runFrame(Duration elapsed) override;
  void step(Duration elapsed);
  void stockTheStore();
  platform::NetworkEvent askGraph(const std::string& path);
  platform::SocialDialogResult completeDialog(const std::string& action, base::Form params);

  World& world_;
  core::Config config_;
  std::unique_ptr<platform::Application> app_;
  const uix::DialogContext* context_ = nullptr;
  bool suspended_ = false;
};

}  // namespace support
