#pragma once

#include <map>
#include <optional>

#include "app/app.h"
#include "fuzz/script.h"
#include "fuzz/target.h"
#include "support/player.h"

namespace fuzz {

// The real game, whose servers say what a script has them say. The player "u1" is signed in. Its steps are:
//
//   serve PATH REPLY    for every later request whose address holds the path; the others fail
//   live REPLY          ends the wait on the live channel
//   launch [free]       also ends the run before
//   tap LABEL           or a picture's name
//   touch X Y
//   type FIELD=TEXT
//   answer BUTTON
//   see WORDS
//   open URL
//   back, scroll, resume, wait SECONDS
//
// The screen is drawn after each.
class ScriptedClient : public support::Player {
 public:
  explicit ScriptedClient(support::DeviceKind kind);

  Misses play(std::string_view script);

  // Whatever it was told, the game must not keep the player waiting once the network is gone.
  void requireRecovery();

  const uix::DialogContext& context() const { return app_->context(); }
  engine::Stage& stage() override { return context().ui.stage; }

 private:
  void runFrame(Duration elapsed) override;
  platform::NetworkEvent replyTo(std::string_view url) const;
  void launch(core::Edition edition);
  bool take(const Step& step);
  bool takeFromPlayer(const Step& step);
  bool tapFirst(const std::string& label);
  bool fill(std::string_view field, std::string text);
  bool answerAlert(const std::string& button);
  void draw();

  std::map<std::string, std::string> replies_;
  std::optional<app::App> app_;
};

}  // namespace fuzz
