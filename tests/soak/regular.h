#pragma once

#include <string>

#include "soak/hands.h"
#include "support/world/client.h"

namespace soak {

// A signed-in player who wants to play matches: invites, accepts, shops, chats, plays with tools and now and then
// gives up. All by taps, and with no plan but what the screen shows, so that nothing can put one out.
class Regular {
 public:
  Regular(support::Client& client, std::string rivalName, Dice& dice);

  // Without it, one who has no match waits to be invited.
  bool invites = false;

  // One tap or so.
  void act();

 private:
  void answer(const platform::Alert& alert);
  void useDialog();
  void useList();
  void useMatch();
  void useRound();
  bool search();
  bool chat();
  bool shop();

  support::Client& client_;
  std::string rivalName_;
  Dice& dice_;
  Hands hands_;
  int linesWritten_ = 0;
};

// Null outside a round.
const game::Board* boardOf(const support::Client& client);

// One step towards the games list or the sign-in choice, using nothing but buttons. True once the player is there with
// nothing in the way.
bool headHome(support::Client& client, Dice& dice);

}  // namespace soak
