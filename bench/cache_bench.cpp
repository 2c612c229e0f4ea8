// What a poll costs the cache with 1,000 stored matches, beside reading them all from the file.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/record_json.h"
#include "services/db_manager.h"

namespace {

constexpr int kMatches = 1000;
// One board of 64 tiles for each of three rounds, so 192 default tile records go into each match.
constexpr int kTilesOfAMatch = 3 * 64;

struct StoppedClock : platform::Clock {
  platform::Timestamp now() const override { return {}; }
  std::tm localTime(platform::Timestamp /*time*/) const override { return {}; }
};

// The number decides how far a match has come: 4 gives no rounds, 5 gives one and 7 gives three.
// Both players get the same rounds.
base::Json match(int number, int moves) {
  const std::vector<core::RoundResult> rounds(number % 4, {.result = 4200, .removed = 48, .time_used = "1:08"});
  return core::toJson(core::GameRecord{.id = std::to_string(number),
                                       .updated = platform::fromEpoch(number + moves),
                                       .moves = moves,
                                       .finished = rounds.size() == core::GameRecord::kRounds,
                                       .my_rounds = rounds,
                                       .opponent_rounds = rounds,
                                       .opponent_name = "Opponent",
                                       .opponent_id = "u2",
                                       .tiles = std::vector<core::TileRecord>(kTilesOfAMatch)});
}

// The folder is declared before the database, so the database is destroyed first and its files are
// deleted after it.
struct FullCache {
  base::TemporaryFolder folder;
  StoppedClock clock;
  services::DbManager db{folder.path(), clock};

  FullCache() {
    for (int number = 0; number < kMatches; ++number) db.RefreshGames(std::vector(1, match(number, 0)), "u1");
    // Listed once before any timing, so that mergeOneChangeAndList starts with the list of u1
    // already asked for.
    db.GetTabledGames("u1");
  }
};

void mergeOneChangeAndList(benchmark::State& state) {
  FullCache cache;
  std::vector<base::Json> changed(1, match(kMatches / 2, 0));
  int moves = 0;
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(cache.db.GetGamesPostbackList("u1"));
    // The count rises in each iteration, so no merge gets a record equal to the one before. The
    // user's experience below changes with it for the same reason.
    changed.front()["moves"] = ++moves;
    cache.db.RefreshGames(changed, "u1");
    cache.db.SaveUser({.id = "u1", .experience = moves});
    benchmark::DoNotOptimize(cache.db.GetTabledGames("u1"));
  }
}

void listFromTheFile(benchmark::State& state) {
  FullCache cache;
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    // The timed call counts on this one to displace the list of u1. Without it, later iterations
    // could be answered from memory.
    cache.db.GetTabledGames("another user");
    state.ResumeTiming();
    benchmark::DoNotOptimize(cache.db.GetTabledGames("u1"));
  }
}

BENCHMARK(mergeOneChangeAndList)->Unit(benchmark::kMillisecond);
BENCHMARK(listFromTheFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
