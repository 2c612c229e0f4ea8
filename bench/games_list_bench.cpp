#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "support/fake_platform.h"

namespace {

constexpr Duration kFrame = 16ms;
constexpr std::string_view kPoll = "games_and_invitations";

// In its second round, with the user to play.
base::Json match(std::int64_t id, int moves, Timestamp updated) {
  const std::string round =
      base::Json{{"result", 1000 + moves}, {"chains", 3}, {"removed", 48}, {"time_used", "1:12"}}.dump();
  base::Json tiles = base::Json::array();
  for (int tile = 0; tile < 3 * 64; ++tile) {
    tiles.push_back(
        {{"round", tile / 64 + 1}, {"position", tile % 64 + 1}, {"symbol", tile % 4 + 1}, {"color", tile / 4 % 4 + 1}});
  }
  return {{"id", std::to_string(id)},
          {"updated", platform::toEpoch(updated)},
          {"status", 1},
          {"moves", moves},
          {"my_rounds", base::Json::array({round})},
          {"opponent_rounds", base::Json::array({round})},
          {"opponent_id", "u" + std::to_string(id)},
          {"opponent_name", "Opponent " + std::to_string(id)},
          {"tiles", tiles}};
}

// The whole app on its games list, with a poll in flight.
struct Home {
  support::FakePlatform device;
  app::App app{device.interfaces(), core::defaultConfig(core::Edition::Paid)};
  services::Services& services = app.context().services;

  explicit Home(std::int64_t matches) {
    services.session.signIn({.id = "u0", .user_name = "alice", .key = "key"});
    std::vector<base::Json> games;
    for (std::int64_t id = 1; id <= matches; ++id) {
      games.push_back(match(id, 0, device.clock.now() - std::chrono::minutes(id)));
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
    const base::Json changed =
        match(moves % state.range(0) + 1, moves, home.device.clock.now() + std::chrono::seconds(moves));
    const std::string reply =
        base::Json{{"games", base::Json::array({changed})}, {"inventory", {{"brambits", moves}}}}.dump();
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
  state.counters["median_percent_of_frame"] = 100 * times[times.size() / 2] / platform::toSeconds(kFrame);
  state.counters["p99_percent_of_frame"] = 100 * times[times.size() * 99 / 100] / platform::toSeconds(kFrame);
}

BENCHMARK(OneChangedMatch)->Arg(10)->Arg(1000)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
