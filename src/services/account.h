#pragma once

#include "services/achievements.h"
#include "services/face.h"
#include "services/live_channel.h"
#include "services/poll.h"

namespace services {

// The signed-in user on this device.
class Account {
 public:
  Account(const uix::Context& ui, engine::SceneManager& scenes, DbManager& db, Session& session, Net& net, Poll& poll,
          LiveChannel& live, Face& face, Achievements& achievements);

  // Ends in the sign-in choice a moment later, with or without a network. Calls in between do nothing.
  void logout();

  // Sends the mode of the settings, and says how that went.
  void setPushMode();

  // Sends `state.device_token`, when someone is signed in.
  void registerDeviceToken();

  // The help overlay's reset, once confirmed: empties the cache and goes to the games list with `was_restore` set. The
  // user stays signed in throughout.
  void restore();

 private:
  const uix::Context& ui_;
  engine::SceneManager& scenes_;
  DbManager& db_;
  Session& session_;
  Net& net_;
  Poll& poll_;
  LiveChannel& live_;
  Face& face_;
  Achievements& achievements_;
  engine::Timer signingOut_;
};

}  // namespace services
