// For each seed, a process in which the real app writes its cache, its settings and a friends file without a pause is
// killed with SIGKILL. The app must then start, and find each of them as it was before or after the last write. The
// seed gives the moment, but the machine decides where the blow lands.

#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "services/services.h"
#include "soak/harness.h"
#include "support/fake_platform.h"

namespace soak {
namespace {

using base::Json;

constexpr int kGames = 12;
constexpr std::size_t kInvitations = 3;
const std::string kUserId = "u1";

// Step n writes the number n everywhere. Some begin by resetting the cache.
bool resetsCache(int step) {
  return step % 3 == 0;
}

std::string pollReplyOf(int step) {
  Json reply{{"inventory", {{"brambits", step}}}};
  for (int id = 1; id <= kGames; ++id) {
    reply["games"].push_back({{"id", id}, {"moves", step}, {"opponent_name", std::string(2000, 'a' + step % 26)}});
  }
  for (std::size_t i = 0; i < kInvitations; ++i) {
    reply["invitations"].push_back({{"id", step * kInvitations + i}, {"time", step}});
  }
  return reply.dump();
}

app::App launch(support::FakePlatform& device) {
  return {device.interfaces(), core::defaultConfig(core::Edition::Paid), {}, base::HashCost::Minimal};
}

// Writes the number of each step to `reports` once the step is done.
[[noreturn]] void writeForEver(support::FakePlatform& device, int reports) noexcept {
  app::App app = launch(device);
  services::Services& services = app.context().services;
  core::Settings& settings = app.context().ui.settings;
  services.session.signIn({.id = kUserId, .user_name = "alice", .key = "key"});
  for (int step = 1;; ++step) {
    if (resetsCache(step)) {
      services.account.restore();
      app.advance(250ms);
    }
    services.poll.pullData();
    device.http.reply("games_and_invitations", pollReplyOf(step));
    settings.fullscreens = settings.rateMeCount = step;
    settings.write();
    services.friends.Add(kUserId, {std::to_string(step), "A friend"});
    if (::write(reports, &step, sizeof step) < 0) std::abort();
  }
}

// Gives the last step that the writer reported.
int killWriter(support::FakePlatform& device, Dice& dice) {
  int pipe[2];
  require(::pipe(pipe) == 0, "cannot make a pipe");
  const pid_t writer = ::fork();
  require(writer >= 0, "cannot fork");
  ::close(pipe[writer == 0 ? 0 : 1]);
  if (writer == 0) writeForEver(device, pipe[1]);

  int done = 0;
  const auto readReport = [&] { return ::read(pipe[0], &done, sizeof done) > 0; };
  // One in five is killed while it starts for the first time.
  for (const int awaited = dice.oneIn(5) ? 0 : dice.between(1, 10); done < awaited && readReport();) {
  }
  std::this_thread::sleep_for(std::chrono::microseconds(dice.between(0, 100'000)));
  int status = 0;
  ::kill(writer, SIGKILL);
  ::waitpid(writer, &status, 0);
  while (readReport()) {
  }
  ::close(pipe[0]);
  require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the writer had ended by itself");
  return done;
}

void requireStep(std::int64_t found, int done, std::string_view what) {
  require(found == done || found == done + 1, "{}: step {} is stored, but step {} was done", what, found, done);
}

void checkCache(services::Services& services, int done) {
  require(done == 0 || services.session.isSignedIn(), "the user is signed out");
  requireStep(services.session.user().inventory.brambits, done, "the stock");

  const bool mayBeEmpty = done == 0 || resetsCache(done + 1);
  const auto games = services.db.GetTabledGames(kUserId)[0];
  require(games.size() == kGames || (games.empty() && mayBeEmpty), "{} matches are stored", games.size());
  for (const core::GameRecord& game : games) {
    requireStep(game.moves, done, "a match");
    require(game.moves == games.front().moves, "half of a poll's matches are stored");
  }

  const auto invitations = services.db.GetInvitations(kUserId);
  require(invitations.size() == kInvitations || (invitations.empty() && mayBeEmpty), "{} invitations are stored",
          invitations.size());
  for (const auto& invitation : invitations) requireStep(platform::toEpoch(invitation.time), done, "an invitation");
}

void run(std::uint64_t seed, Tally& tally) {
  Dice dice(seed);
  support::FakePlatform device;
  const int done = killWriter(device, dice);
  ++tally[done == 0 ? "kills during the first start" : "kills later"];
  tally["steps done"] += done;

  app::App app = launch(device);
  services::Services& services = app.context().services;
  const core::Settings& settings = app.context().ui.settings;
  checkCache(services, done);
  requireStep(settings.fullscreens, done, "the settings");
  require(settings.fullscreens == settings.rateMeCount, "half of the settings are stored");
  requireStep(std::ssize(services.friends.Get(kUserId)), done, "the friends");
  for (const auto& file : std::filesystem::directory_iterator(device.system.directories().documents)) {
    require(file.path().extension() != ".damaged", "{} was set aside", file.path().string());
    if (file.path().extension() == ".tmp") ++tally["kills in the middle of a file"];
  }
  app.advance(1s);
  app.draw();
}

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
  return soak::runSeeds(argc, argv, soak::run);
}
