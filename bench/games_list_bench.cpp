/*
 * Measures how long the app takes to turn a poll's reply into a drawn frame, with 10 and with
 * 1,000 stored matches. Home signs a user in on a fake device, stores the matches and opens the
 * games list. Each iteration then starts a poll, answers it with one changed match, advances the
 * app by a frame and draws it. The last three steps are timed by hand and set against the length
 * of a frame.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "stored_matches.h"
#include "support/fake_platform.h"

namespace {

constexpr Duration kFrame = 16ms;
constexpr std::string_view kPoll = "games_and_invitations";

// The whole app on its games list, with a poll in flight.
struct Home {
  support::FakePlatform device;
  // The app is built on the device's interfaces, so the device has to be declared before it.
  app::App app{device.interfaces(), core::defaultConfig(core::Edition::Paid)};
  services::Services& services = app.context().services;

  explicit Home(std::int64_t matches) {
    services.session.signIn({.id = "u0", .user_name = "alice", .key = "key"});
    std::vector<base::Json> games;
    for (std::int64_t id = 1; id <= matches; ++id) {
      games.push_back(bench::storedMatch(id, 0, device.clock.now() - std::chrono::minutes(id)));
    }
    services.db.RefreshGames(games, "u0");
    app.context().scenes.gotoScene(core::scene::kGames, engine::kNoTransition);
    app.advance(1s);
  }
};

// From the reply's text to the triangles of the next frame. The cache is a real file; the canvas is not real.
void OneChangedMatch(benchmark::State& state) {
  Home home(state.range(0));
  std::vector<double> times;
  int moves = 0;
  for (auto _ : state) {
    ++moves;
    // With 10 matches the first iteration changes match 2 and the tenth match 1. The date lies one
    // second further ahead each time, so each change is newer than the last even if the clock
    // stands still.
    const base::Json changed =
        bench::storedMatch(moves % state.range(0) + 1, moves, home.device.clock.now() + std::chrono::seconds(moves));
    const std::string reply =
        base::Json{{"games", base::Json::array({changed})}, {"inventory", {{"brambits", moves}}}}.dump();
    // The request has to be under way before reply() can answer it.
    home.services.poll.pullData();
    home.device.canvas.clear();

    const auto began = std::chrono::steady_clock::now();
    home.device.http.reply(kPoll, reply);
    home.app.advance(kFrame);
    home.app.draw();
    state.SetIterationTime(
        times.emplace_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()));
  }
  std::ranges::sort(times);
  // After 300 iterations these are entries 150 and 297 of the sorted times. A time of 4 ms counts
  // as 25 percent of the 16 ms frame.
  state.counters["median_percent_of_frame"] = 100 * times[times.size() / 2] / platform::toSeconds(kFrame);
  state.counters["p99_percent_of_frame"] = 100 * times[times.size() * 99 / 100] / platform::toSeconds(kFrame);
}

BENCHMARK(OneChangedMatch)->Arg(10)->Arg(1000)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
