// The game in its real window, beside a bare window that only clears itself. It needs a display, and plays at
// 640 x 1136 on one of this height: xvfb-run -s "-screen 0 800x1240x24" build/window_bench
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include "desktop/event_loop.h"
#include "new_process.h"
#include "window_game.h"

namespace {

using bench::inNewProcess;
using bench::WindowGame;
using std::chrono::steady_clock;

double millisecondsSince(steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

double peakMegabytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double residentMegabytes() {
  double pages = 0;
  std::ifstream("/proc/self/statm") >> pages >> pages;
  return pages * ::getpagesize() / (1 << 20);
}

struct FrameTimes {
  double meanMs = 0;
  double p95Ms = 0;
  double slowestMs = 0;
  // Of all threads: software OpenGL spreads a frame over every core.
  double processorMs = 0;
};

FrameTimes timeFrames(const std::function<void()>& showFrame, const std::function<bool()>& goesOn) {
  const std::clock_t began = std::clock();
  std::vector<double> frames;
  while (goesOn()) {
    const auto start = steady_clock::now();
    showFrame();
    frames.push_back(millisecondsSince(start));
  }
  const auto count = static_cast<double>(frames.size());
  std::ranges::sort(frames);
  return {.meanMs = std::reduce(frames.begin(), frames.end()) / count,
          .p95Ms = frames[frames.size() * 95 / 100],
          .slowestMs = frames.back(),
          .processorMs = 1000.0 * static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC / count};
}

struct Figures {
  double firstFrameMs = 0;
  FrameTimes frames;
  double peakMegabytes = 0;
  int framesWhileMinimised = 0;
};

Figures bareWindow() {
  const auto start = steady_clock::now();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) desktop::throwSdlError("cannot open the display");
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, 640, 1136, SDL_WINDOW_OPENGL), -1, 0);
  const auto showFrame = [&] {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  };
  showFrame();
  return {.firstFrameMs = millisecondsSince(start),
          .frames = timeFrames(showFrame, [left = 60]() mutable { return left-- > 0; }),
          .peakMegabytes = peakMegabytes()};
}

int framesInAMinimisedSecond(WindowGame& game) {
  SDL_FlushEvent(SDL_WINDOWEVENT);
  desktop::EventLoop loop(game.desktop, game.app);
  loop.step();
  SDL_Event minimised{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
  SDL_PushEvent(&minimised);
  const int before = game.app.framesDrawn;
  for (const auto end = steady_clock::now() + 1s; steady_clock::now() < end;) loop.step();
  return game.app.framesDrawn - before;
}

Figures gameWindow() {
  const auto start = steady_clock::now();
  WindowGame game;
  game.showFrame();
  const double first = std::chrono::duration<double, std::milli>(game.presented - start).count();
  if (game.desktop.canvas.pixelsPerPoint() != 2) throw std::runtime_error("the window is not 640 x 1136");
  game.play(2s);
  game.signIn();
  game.enter(core::scene::kGames);
  game.play(2s);
  game.enterSoloRound();
  game.play(5s);
  game.makeBusiestMove();
  // The last flares burn on for a second after the board has settled.
  const auto moveGoesOn = [&, framesAfter = 1s / bench::kFrame]() mutable {
    return game.board().isSwapping() || framesAfter-- > 0;
  };
  const FrameTimes frames = timeFrames([&] { game.showFrame(); }, moveGoesOn);
  // The emptied board ends the round, and its result comes up over it.
  game.play(8s);
  return {.firstFrameMs = first,
          .frames = frames,
          .peakMegabytes = peakMegabytes(),
          .framesWhileMinimised = framesInAMinimisedSecond(game)};
}

// A display server answers its first client markedly quicker than any later one, and later ones drift: before each
// repetition a bare window is shown that is not timed, and the bare window's first frame is then timed on both sides
// of the game's.
void showBareWindow(const benchmark::State& /*state*/) {
  inNewProcess(bareWindow);
}

void BesideABareWindow(benchmark::State& state) {
  for (auto _ : state) {
    const Figures bare = inNewProcess(bareWindow);
    const Figures game = inNewProcess(gameWindow);
    const double bareFirstFrameMs = (bare.firstFrameMs + inNewProcess(bareWindow).firstFrameMs) / 2;
    state.SetIterationTime(game.firstFrameMs / 1000);
    state.counters = {{"first_frame_ratio", game.firstFrameMs / bareFirstFrameMs},
                      {"extra_peak_MB", game.peakMegabytes - bare.peakMegabytes},
                      {"bare_frame_ms", bare.frames.meanMs},
                      {"move_fps", 1000 / game.frames.meanMs},
                      {"move_p95_ms", game.frames.p95Ms},
                      {"move_slowest_ms", game.frames.slowestMs},
                      {"move_cpu_ms", game.frames.processorMs},
                      {"minimised_frames", game.framesWhileMinimised}};
  }
}

// From the games list to the result of a round that the busiest move ends, at a few frames a second.
void playRound(WindowGame& game) {
  game.enter(core::scene::kGames);
  game.play(2s, 500ms);
  game.enterSoloRound();
  game.play(5s, 1s);
  game.makeBusiestMove();
  game.play(8s, 500ms);
}

using MegabytesAfter = std::array<double, 100>;

MegabytesAfter playRounds() {
  WindowGame game;
  game.signIn();
  MegabytesAfter rounds{};
  for (double& megabytes : rounds) {
    playRound(game);
    megabytes = residentMegabytes();
  }
  return rounds;
}

void AHundredRounds(benchmark::State& state) {
  for (auto _ : state) {
    const MegabytesAfter rounds = inNewProcess(playRounds);
    state.counters = {{"round_010_MB", rounds[9]}, {"round_050_MB", rounds[49]}, {"round_100_MB", rounds[99]}};
  }
}

BENCHMARK(BesideABareWindow)
    ->Setup(showBareWindow)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(AHundredRounds)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
