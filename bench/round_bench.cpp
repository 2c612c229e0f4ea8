#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "support/round_sandbox.h"

namespace {

constexpr Duration kFrame = Duration(1s) / 60;

// Swapping the middle of the bottom row removes that row. The other 56 tiles fall, and burst together as 14 lines.
const support::BoardText kBusiest{
    "B# B# B# B# B# B# B# B#", "Po Po Po Po Po Po Po Po", "B# B# B# B# B# B# B# B#", "Po Po Po Po Po Po Po Po",
    "B# B# B# B# B# B# B# B#", "Po Po Po Po Po Po Po Po", "B# B# B# B# B# B# B# B#", "Go G* G# R^ G^ Ro R* R#",
};

// What the whole app takes to update a frame, without drawing it, from the swap to the end of the move.
void BusiestMove(benchmark::State& state) {
  std::vector<double> frames;
  for (auto _ : state) {
    support::RoundSandbox player;
    player.enter(support::placementsOf(kBusiest));
    player.advance(4s);
    player.touch({8, 4});
    player.touch({8, 5});
    double move = 0;
    while (player.board().isSwapping()) {
      player.device.advance(kFrame);
      const auto began = std::chrono::steady_clock::now();
      player.app.advance(kFrame);
      move += frames.emplace_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    }
    state.SetIterationTime(move);
    state.counters["tiles"] = player.board().getRoundScores().result.removed;
  }
  std::ranges::sort(frames);
  const double p99 = frames[frames.size() * 99 / 100];
  state.counters["median_us"] = frames[frames.size() / 2] * 1e6;
  state.counters["p99_us"] = p99 * 1e6;
  state.counters["p99_percent_of_frame"] = 100 * p99 / platform::toSeconds(kFrame);
}

BENCHMARK(BusiestMove)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
