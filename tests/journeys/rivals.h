#pragma once

#include <gmock/gmock.h>

#include "journeys/steps.h"

namespace journeys {

// Two players, each looking at their new match.
struct Rivals {
  explicit Rivals(const Setup& aliceSetup = {}, const Setup& bobSetup = {})
      : alice(registered(world, "Alice", aliceSetup)), bob(registered(world, "Bobby", bobSetup)) {
    startMatch(alice, bob);
    openMatch(alice, "Bobby");
    openMatch(bob, "Alice");
  }

  World world;
  Client& alice;
  Client& bob;
};

inline const core::GameRecord& matchOf(const Client& player) {
  return player.ui().state.current_game.value();
}

inline const core::Inventory& stockOf(const Client& player) {
  return player.user().inventory;
}

// Taps a button that has no label, and waits as tapAndWait does.
inline void press(Client& player, std::string_view picture, std::size_t index = 0) {
  waitForNotifications(player);
  player.tapPicture(picture, index);
  player.advance(300ms);
}

inline void resign(Client& player) {
  press(player, "score/resign_btn");
  answerAlert(player, "Resign");
}

inline void say(Client& player, const std::string& line) {
  player.type("Write a message", line);
  tapAndWait(player, "Send");
}

}  // namespace journeys
