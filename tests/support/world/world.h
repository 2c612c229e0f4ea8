#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "server/server.h"
#include "support/world/client.h"

namespace support {

// What the network does to one request.
struct Fate {
  enum class Loss { None, Request, Reply };

  Loss loss = Loss::None;
  // Each way.
  Duration delay = 20ms;
  // The server gets it a second time, this much later.
  std::optional<Duration> repeatedAfter;
};

// The real server, with its sandboxes, and any number of real clients, on one virtual clock.
class World {
 public:
  static constexpr Duration kFrame = 20ms;

  explicit World(std::uint64_t seed = 1);
  ~World();

  // Asked for every request that a client sends.
  std::function<Fate(const platform::HttpRequest&)> network = [](const platform::HttpRequest&) { return Fate{}; };

  // Hears every answer that the server gives, also one that is then lost.
  std::function<void(const platform::HttpRequest&, const platform::NetworkEvent&)> onServed;

  // A new device with the game launched on it and its first screen entered. Each gets a seed of its own.
  Client& newClient(Setup setup = {});

  void advance(Duration time, Duration frame = kFrame);

  // Until the condition holds; throws when it still does not after `limit`.
  void advanceUntil(const std::function<bool()>& condition, Duration limit = 10s);

  // Only the clocks move, as when every device sleeps. Set back with a negative time.
  void skip(Duration time);

  // While it is stopped every request fails, as do those that it had not answered.
  void stopServer();
  void startServer();
  void setMaintenance(bool on);

  // Holds its database and its outbox.
  const std::filesystem::path& serverFolder() const { return folder_.path(); }

  // Straight to the server, as a browser would. The server must answer at once.
  platform::NetworkEvent fetch(const platform::HttpRequest& request);
  platform::NetworkEvent get(std::string url) { return fetch({.url = std::move(url)}); }
  platform::NetworkEvent post(std::string url, const base::Form& form);

 private:
  friend class Client;

  void runFrame(Duration elapsed);
  void carry(const platform::HttpRequest& request, FakeHttp::Reply reply);
  void deliver(const platform::HttpRequest& request, FakeHttp::Reply reply);
  core::Config configFor(const Setup& setup) const;

  std::uint64_t seed_;
  base::TemporaryFolder folder_;
  FakeClock clock_;
  engine::Scheduler scheduler_;
  engine::Scope wires_{scheduler_};
  std::unique_ptr<server::Server> server_;
  std::map<std::uint64_t, FakeHttp::Reply> unanswered_;
  std::uint64_t requests_ = 0;
  std::vector<std::unique_ptr<Client>> clients_;
};

}  // namespace support
