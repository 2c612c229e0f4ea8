#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "busiest_move.h"
#include "support/round_sandbox.h"

namespace {

using bench::kFrame;

// What the whole app takes to update a frame, without drawing it, from the swap to the end of the move.
void BusiestMove(benchmark::State& state) {
  std::vector<double> frames;
  for (auto _ : state) {
    support::RoundSandbox player;
    player.enter(support::placementsOf(bench::kBusiest));
    player.advance(4s);
    for (const game::Cell cell : bench::kBusiestSwap) player.touch(cell);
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
