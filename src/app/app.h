/*
 * Passes what the platform reports to the part that deals with it: time, drawing, touches and the
 * wheel go to the stage, an opened address to the services, and the back key, suspending, resuming
 * and notifications to the listeners.
 */
#pragma once

#include "app/listeners.h"
#include "effects/background.h"
#include "modals/modal_stack.h"
#include "platform/application.h"
#include "screens/screen.h"
#include "services/services.h"
#include "ui/kit.h"

namespace app {

// One client: it owns all that lasts for a run, and hands out references. Making it is the whole of start-up.
class App : public platform::Application {
 public:
  App(const platform::Platform& platform, core::Config config, platform::LaunchOptions launch = {},
      base::HashCost hashCost = base::HashCost::Interactive);
  ~App() override;

  const screens::Context& context() const { return context_; }

  void advance(Duration elapsed) override { ui_.stage.advance(elapsed); }
  void draw() override { ui_.stage.draw(); }
  void onTouch(const Touch& touch) override { ui_.stage.touch(touch); }
  void onWheel(Point position, float distance) override { ui_.stage.wheel(position, distance); }

  bool onBackKey() override { return listeners_.onBackKey(); }
  void onSuspend() override { listeners_.onSuspend(); }
  void onResume() override { listeners_.onResume(); }
  void onOpen(const std::string& url) override { services_.automaticFaceGame.Setup(url); }
  void onNotification(const std::optional<std::string>& token) override { listeners_.onNotification(token); }

 private:
  // Members are built in this order, whatever the initialiser list says, and destroyed in reverse.
  // ui_ comes from kit_, services_ takes scenes_, and modals_ calls services_.ads, so moving a
  // line could use something not yet made.
  uix::Kit kit_;
  const uix::Context& ui_;
  effects::Background& bg_;
  engine::SceneManager& scenes_;
  services::Services services_;
  uix::ModalStack modals_;
  screens::Context context_;
  Listeners listeners_;
};

}  // namespace app
