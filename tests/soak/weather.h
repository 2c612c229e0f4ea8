#pragma once

#include "soak/harness.h"
#include "support/world/world.h"

namespace soak {

// What goes wrong round the players of a world. It starts calm.
class Weather {
 public:
  enum class Kind {
    Calm,
    // Requests and replies are delayed, repeated and so reordered, but all arrive.
    Gusty,
    // They are also lost, singly and in spells; the server and the apps are killed, and the apps suspended.
    Stormy,
  };

  Weather(support::World& world, std::vector<support::Client*> clients, Dice& dice, Tally& tally);

  void turn(Kind kind);

  // Lets the world's time pass. Afterwards the server may be down, but every app is running.
  void advance(Duration step);

 private:
  support::Fate fateOfRequest();
  void strike(Duration step);
  void interrupt(support::Client& client, Duration step);
  void restartServer();

  support::World& world_;
  std::vector<support::Client*> clients_;
  Dice& dice_;
  Tally& tally_;
  Kind kind_ = Kind::Calm;
  Duration blackoutLeft_{};
  std::optional<Duration> downtimeLeft_;
};

}  // namespace soak
