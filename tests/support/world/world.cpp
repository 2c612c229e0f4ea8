/*
 * Joins one server and its clients on a shared virtual clock and plays the network between them. A
 * client's request enters through carry, which asks `network` for its fate, waits on the scheduler
 * and passes it to deliver; the answer returns through the same delay. fetch skips the network and
 * calls deliver directly. Everything moves in runFrame: first the clock, then the server, the
 * requests and replies under way, and last the clients.
 */
#include "support/world/world.h"

#include <stdexcept>
#include <utility>

#include <fmt/ranges.h>

#include "server/storage_signature.h"

namespace support {
namespace {

using platform::HttpRequest;
using platform::NetworkEvent;

constexpr std::string_view kConfigFile = "joined.json";

server::Request asServerSeesIt(const HttpRequest& sent, Timestamp now) {
  // In an http URL "://" stands at 4, so the host starts at 7. The target runs from the next slash
  // and keeps the query; without such a slash substr throws.
  const std::size_t host = sent.url.find("://") + 3;
  const std::size_t path = sent.url.find('/', host);
  server::Request request{.method = sent.method,
                          .target = sent.url.substr(path),
                          .headers = sent.headers,
                          .body = sent.body,
                          .secure = sent.url.starts_with("https:")};
  // Added before signing, so that the signature is made for a request that already names its host.
  request.headers.emplace_back("Host", sent.url.substr(host, path - host));
  if (const auto& keys = sent.signWith) {
    server::addStorageSignature(request, {keys->region, keys->accessKeyId, keys->secretKey}, now);
  }
  return request;
}

std::string describe(const std::vector<std::unique_ptr<Client>>& clients) {
  std::string screens;
  for (const auto& client : clients) {
    if (client->isRunning()) {
      screens += fmt::format("\n{}: {} {}", client->scene(), client->texts(), client->alertMessage());
    }
  }
  return screens;
}

}  // namespace

World::World(std::uint64_t seed) : seed_(seed) {
  startServer();
  // Needs the started server, which supplies the content. configFor reads the file for each new
  // client.
  base::writeFile(folder_.path() / kConfigFile, server_->clientConfiguration());
}

World::~World() = default;

Client& World::newClient(Setup setup) {
  // With both seeds at 1, the first client gets 1001 and the second 2001.
  setup.seed += 1000 * (seed_ + clients_.size());
  Client& client = *clients_.emplace_back(std::make_unique<Client>(*this, setup));
  advance(500ms);
  return client;
}

void World::advance(Duration time, Duration frame) {
  // Runs at least one frame, even for zero time. 50ms in frames of 20ms gives 20, 20 and 10.
  do {
    runFrame(std::min(time, frame));
    time -= frame;
  } while (time > Duration::zero());
}

void World::advanceUntil(const std::function<bool()>& condition, Duration limit) {
  // The condition is tested before the first frame and once more after the last; the default limit
  // allows 500 frames.
  for (Duration waited{}; !condition(); waited += kFrame) {
    if (waited >= limit) throw std::logic_error("waited in vain; " + describe(clients_));
    runFrame(kFrame);
  }
}

void World::skip(Duration time) {
  clock_.sinceEpoch += time;
  for (const auto& client : clients_) client->device.clock.sinceEpoch += time;
}

void World::runFrame(Duration elapsed) {
  const Timestamp before = clock_.now();
  clock_.sinceEpoch += elapsed;
  // A frame that leaves the clock's reading unchanged brings no tick.
  if (server_ && clock_.now() != before) server_->tick();
  scheduler_.advance(elapsed);
  for (const auto& client : clients_) client->step(elapsed);
}

void World::stopServer() {
  // The server goes first, so a request that reaches deliver from one of these replies fails at
  // once. The exchange leaves no old entries for the next server.
  server_.reset();
  for (const auto& [id, reply] : std::exchange(unanswered_, {})) reply({.isError = true});
}

void World::startServer() {
  server_ = std::make_unique<server::Server>(server::Options{
      .dataDir = folder_.path(),
      .assetDir = BRAMBLIX_ASSET_DIR,
      .sandbox = true,
      .clock = [this] { return std::chrono::system_clock::time_point(clock_.sinceEpoch); },
      .hashCost = base::HashCost::Minimal,
      .syncToDisk = false,
      .dealSeed = seed_,
  });
}

void World::setMaintenance(bool on) {
  const auto flag = folder_.path() / "maintenance";
  if (on) base::writeFile(flag, "");
  if (!on) std::filesystem::remove(flag);
  advance(1s);
}

NetworkEvent World::fetch(const HttpRequest& request) {
  const auto answer = std::make_shared<std::optional<NetworkEvent>>();
  deliver(request, [answer](NetworkEvent event) { *answer = std::move(event); });
  // The answer must have come during deliver; otherwise value() throws. The shared pointer keeps a
  // place for one that comes later.
  return answer->value();
}

NetworkEvent World::post(std::string url, const base::Form& form) {
  return fetch({.method = "POST", .url = std::move(url), .body = form.encode()});
}

void World::carry(const HttpRequest& request, FakeHttp::Reply reply) {
  const Fate fate = network(request);
  const auto back = [this, fate, reply = std::move(reply)](NetworkEvent event) {
    // With the default delay a lost request fails after 20ms, a lost reply after 40ms, when the
    // server has already acted on it.
    if (fate.loss != Fate::Loss::None) event = {.isError = true};
    wires_.after(fate.delay, [reply, event = std::move(event)] { reply(event); });
  };
  if (fate.loss == Fate::Loss::Request) return back({});
  wires_.after(fate.delay, [this, request, back] { deliver(request, back); });
  if (fate.repeatedAfter) {
    // The client gets no second reply, but onServed hears this answer too.
    wires_.after(fate.delay + *fate.repeatedAfter, [this, request] { deliver(request, [](const NetworkEvent&) {}); });
  }
}

void World::deliver(const HttpRequest& request, FakeHttp::Reply reply) {
  if (!server_) return reply({.isError = true});
  const std::uint64_t id = ++requests_;
  // Stored before the server is called, because it may answer within handle. Extracting the entry
  // below means that stopServer cannot answer it again.
  unanswered_[id] = std::move(reply);
  server_->handle(asServerSeesIt(request, clock_.now()), [this, id, request](server::Response response) {
    NetworkEvent answer{.status = response.status, .response = std::move(response.body)};
    if (onServed) onServed(request, answer);
    unanswered_.extract(id).mapped()(std::move(answer));
  });
}

core::Config World::configFor(const Setup& setup) const {
  core::Config config = core::withConfigFile(core::defaultConfig(setup.edition), folder_.path() / kConfigFile);
  // Runs last, so a test's changes win over both the defaults and the server's file.
  if (setup.configure) setup.configure(config);
  return config;
}

}  // namespace support
