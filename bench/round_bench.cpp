/*
 * Plays the move that clears the most tiles, over and over in a fresh sandbox, and records the
 * processor time of each frame's update. The time of a whole move goes to the benchmark, while the
 * median and 99th percentile are taken over the frames of all the moves together.
 */
#include <algorithm>
#include <ctime>

#include <benchmark/benchmark.h>

#include "busiest_move.h"
#include "support/round_sandbox.h"

namespace {

using bench::kFrame;

// The processor time that the app takes to update a frame, without drawing it, from the swap to the end of the move.
void BusiestMove(benchmark::State& state) {
  std::vector<double> frames;
  for (auto _ : state) {
    support::RoundSandbox player;
    player.enter(support::placementsOf(bench::kBusiest));
    player.advance(4s);
    for (const game::Cell cell : bench::kBusiestSwap) player.touch(cell);
    double move = 0;
    while (player.board().isSwapping()) {
      // The device moves on before the clock is read, so its own work is not counted.
      player.device.advance(kFrame);
      const std::clock_t began = std::clock();
      player.app.advance(kFrame);
      move += frames.emplace_back(static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC);
    }
    state.SetIterationTime(move);
    // A count of 64 shows that the whole board went: 8 tiles in the bottom row and the 56 above.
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
