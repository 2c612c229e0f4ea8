/*
 * Decides what happens to each request in a world and, in a storm, when the server and the apps
 * fail. The constructor hooks fateOfRequest into the network, while advance first strikes and then
 * lets time pass. Both read the same blackout time, so a spell begun by strike loses the requests
 * sent during it.
 */
#include "soak/weather.h"

namespace soak {

using support::Fate;

Weather::Weather(support::World& world, std::vector<support::Client*> clients, Dice& dice, Tally& tally)
    : world_(world), clients_(std::move(clients)), dice_(dice), tally_(tally) {
  world_.network = [this](const platform::HttpRequest&) { return fateOfRequest(); };
}

void Weather::turn(Kind kind) {
  kind_ = kind;
  blackoutLeft_ = {};
  if (downtimeLeft_) restartServer();
}

void Weather::advance(Duration step) {
  if (kind_ == Kind::Stormy) strike(step);
  world_.advance(step, step);
}

Fate Weather::fateOfRequest() {
  if (kind_ == Kind::Calm) return {};
  ++tally_["requests"];
  // Three requests in four take up to 200 ms, the rest up to 4 s, so a later one can overtake an
  // earlier one.
  Fate fate{.delay = dice_.between(5ms, dice_.oneIn(4) ? 4000ms : 200ms)};
  if (dice_.oneIn(8)) {
    ++tally_["requests repeated"];
    fate.repeatedAfter = dice_.between(0s, 20s);
  }
  if (kind_ == Kind::Stormy && (blackoutLeft_ > 0s || dice_.oneIn(5))) {
    fate.loss = dice_.oneIn(2) ? Fate::Loss::Request : Fate::Loss::Reply;
    ++tally_[fate.loss == Fate::Loss::Request ? "requests lost" : "replies lost"];
  }
  return fate;
}

void Weather::strike(Duration step) {
  // This may fall below zero, which counts as no blackout.
  blackoutLeft_ -= step;
  if (dice_.aboutEvery(150s, step)) blackoutLeft_ = dice_.between(1s, 25s);

  if (downtimeLeft_) {
    if ((*downtimeLeft_ -= step) <= 0s) restartServer();
  } else if (dice_.aboutEvery(150s, step)) {
    world_.stopServer();
    downtimeLeft_ = dice_.between(0s, 15s);
  }
  for (support::Client* client : clients_) interrupt(*client, step);
}

// An app that waits for a reply is the more interesting one to kill.
void Weather::interrupt(support::Client& client, Duration step) {
  const bool isWaiting = client.device.native.indicatorShown || client.device.http.isOpen("/turn");
  if (dice_.aboutEvery(isWaiting ? 20s : 150s, step)) {
    ++tally_["apps restarted"];
    client.quit();
    client.launch();
  } else if (dice_.aboutEvery(60s, step)) {
    ++tally_["apps suspended"];
    client.suspend();
    // Time passes in the world directly, so nothing else strikes while the app is suspended.
    world_.advance(dice_.between(0s, 3s), step);
    client.resume();
  }
}

void Weather::restartServer() {
  ++tally_["servers restarted"];
  world_.startServer();
  downtimeLeft_.reset();
}

}  // namespace soak
