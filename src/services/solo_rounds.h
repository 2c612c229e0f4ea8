#pragma once

#include <functional>

#include "game/offline_game.h"
#include "services/net.h"

namespace services {

// Starts solo rounds: at once in the paid edition, through the server and its charge in the free one.
class SoloRounds {
 public:
  SoloRounds(const uix::Context& ui, engine::SceneManager& scenes, Session& session, Net& net,
             game::OfflineGame& offlineGame);

  // Enters the round scene, unless the asking screen has been left by then. `updateBar` is called when the stock has
  // changed; it is tied to that screen here. While one request is on its way no second is sent, as each is charged.
  void SoloRound(const engine::Lifetime& screen, std::function<void()> updateBar);
  // From the free edition's request until its reply or until the player gives up on it.
  bool isRequesting() const { return pending_.isAlive(); }

 private:
  void startSoloRound();
  void requestSoloRound(const engine::Watch& screen, const std::function<void()>& updateBar);

  const uix::Context& ui_;
  engine::SceneManager& scenes_;
  Session& session_;
  Net& net_;
  game::OfflineGame& offlineGame_;
  // The session whose request is on its way.
  engine::Watch pending_;
};

}  // namespace services
