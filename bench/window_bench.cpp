// The game in its real window, beside a bare window that only clears itself. It needs a display, and plays at
// 640 x 1136 on one that is as high as this: xvfb-run -s "-screen 0 800x1300x24" build/window_bench
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "base/files.h"
#include "busiest_move.h"
#include "desktop/desktop.h"
#include "screens/round/round_scene.h"
#include "support/board_sandbox.h"

namespace {

using std::chrono::steady_clock;

double millisecondsSince(steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, std::size_t percent) {
  std::ranges::sort(values);
  return values[values.size() * percent / 100];
}

struct Figures {
  double firstFrameMs = 0;
  double medianFrameMs = 0;
  double slowFrameMs = 0;
  double peakMegabytes = 0;
};

// In a process of its own, so that every run starts the driver anew and has its own peak.
Figures inNewProcess(Figures (*run)()) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("cannot make a pipe");
  Figures figures;
  if (::fork() == 0) {
    figures = run();
    ::_exit(::write(pipe[1], &figures, sizeof figures) < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  ::close(pipe[1]);
  const bool answered = ::read(pipe[0], &figures, sizeof figures) == sizeof figures;
  ::close(pipe[0]);
  rusage usage{};
  ::wait3(nullptr, 0, &usage);
  if (!answered) throw std::runtime_error("a run failed");
  figures.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024;
  return figures;
}

Figures bareWindow() {
  const auto start = steady_clock::now();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) desktop::throwSdlError("cannot open the display");
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("Bare", 0, 0, 640, 1136, SDL_WINDOW_OPENGL), -1, 0);
  const auto showFrame = [&] {
    const auto began = steady_clock::now();
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return millisecondsSince(began);
  };
  showFrame();
  const double first = millisecondsSince(start);
  std::vector<double> frames(60);
  std::ranges::generate(frames, showFrame);
  return {.firstFrameMs = first, .medianFrameMs = percentile(frames, 50)};
}

struct Game {
  // Gives what the frame took. The game's time goes on by one frame however long that was.
  double showFrame() {
    const auto began = steady_clock::now();
    app.advance(bench::kFrame);
    desktop.draw(app);
    return millisecondsSince(began);
  }

  void play(Duration time) {
    for (; time > 0s; time -= bench::kFrame) {
      showFrame();
      desktop.mixer.update();
    }
  }

  const game::Board& enterRound() {
    const screens::Context& context = app.context();
    context.services.session.signIn({.id = "u1", .user_name = "alice", .key = "key", .active = true});
    context.ui.state.current_game = core::GameRecord{.id = "g1", .user_id = "u1"};
    context.ui.state.current_game->tiles = game::recordsOf(support::placementsOf(bench::kBusiest), 1);
    context.scenes.gotoScene(core::scene::kRound);
    play(4s);
    return static_cast<screens::RoundScene*>(context.scenes.current())->round()->board();
  }

  void tap(Point point) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) app.onTouch({phase, point, point});
  }

  base::TemporaryFolder folder;
  desktop::Desktop desktop{{.config = core::defaultConfig(core::Edition::Paid),
                            .device = desktop::deviceModels().at("tall"),
                            .dataDirectory = folder.path()}};
  app::App app{desktop.platform, desktop.config};
};

Figures gameWindow() {
  const auto start = steady_clock::now();
  Game game;
  game.showFrame();
  const double first = millisecondsSince(start);
  game.play(1s);

  const game::Board& board = game.enterRound();
  for (const game::Cell cell : bench::kBusiestSwap) game.tap(support::pointOf(board, cell));
  std::vector<double> frames;
  do frames.push_back(game.showFrame());
  while (board.isSwapping());
  return {.firstFrameMs = first, .medianFrameMs = percentile(frames, 50), .slowFrameMs = percentile(frames, 95)};
}

void BesideABareWindow(benchmark::State& state) {
  for (auto _ : state) {
    const Figures bare = inNewProcess(bareWindow);
    const Figures game = inNewProcess(gameWindow);
    state.SetIterationTime(game.firstFrameMs / 1000);
    state.counters = {{"first_frame_ratio", game.firstFrameMs / bare.firstFrameMs},
                      {"extra_peak_MB", game.peakMegabytes - bare.peakMegabytes},
                      {"bare_frame_ms", bare.medianFrameMs},
                      {"move_frame_ms", game.medianFrameMs},
                      {"move_frame_p95_ms", game.slowFrameMs}};
  }
}

BENCHMARK(BesideABareWindow)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
