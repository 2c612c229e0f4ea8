// What each screen costs while nobody touches it, beside a bare window that clears itself and draws two full-screen
// pictures in every frame. Both run at 720 x 1278 and at the game's own pace, on a display of at least that size:
// xvfb-run -s "-screen 0 800x1400x24" build/idle_bench
#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include "desktop/event_loop.h"
#include "engine/shapes.h"
#include "new_process.h"
#include "stored_matches.h"
#include "window_game.h"

namespace {

using bench::inNewProcess;
using bench::WindowGame;
using std::chrono::steady_clock;

constexpr int kWidth = 720;
constexpr int kHeight = 1278;
constexpr Duration kSettling = 2s;
constexpr Duration kMeasured = 4s;
// Longer than the background's bubbles live: until then ever more of them rise, and a screen costs less than it will.
constexpr Duration kFilling = 30s;

struct Pace {
  // The processor time of all threads over the wall time: software OpenGL spreads a frame over every core.
  double cores = 0;
  // A screen that falls behind costs less, but its bubbles no longer rise smoothly.
  double framesPerSecond = 0;
};

Pace paceWhile(const std::function<void()>& showFrame) {
  for (const auto end = steady_clock::now() + kSettling; steady_clock::now() < end;) showFrame();
  const std::clock_t processor = std::clock();
  const auto began = steady_clock::now();
  int frames = 0;
  for (; steady_clock::now() < began + kMeasured; ++frames) showFrame();
  const double wall = std::chrono::duration<double>(steady_clock::now() - began).count();
  return {.cores = static_cast<double>(std::clock() - processor) / CLOCKS_PER_SEC / wall,
          .framesPerSecond = frames / wall};
}

// At the pace of the game's event loop on a display without vertical sync.
Pace bareWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) desktop::throwSdlError("cannot open the display");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  const std::filesystem::path images = std::filesystem::canonical("/proc/self/exe").parent_path() / "assets/images";
  std::vector<SDL_Texture*> pictures;
  for (const char* name : {"bg.jpg", "bg_stripes.png"}) {
    SDL_Surface* surface = IMG_Load((images / name).c_str());
    if (!surface) throw std::runtime_error(std::string("cannot load ") + name);
    pictures.push_back(SDL_CreateTextureFromSurface(renderer, surface));
    SDL_FreeSurface(surface);
  }
  auto next = steady_clock::now();
  return paceWhile([&] {
    SDL_RenderClear(renderer);
    for (SDL_Texture* picture : pictures) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    next = std::max(next + Duration(1s) / 61, steady_clock::now());
    std::this_thread::sleep_until(next);
  });
}

engine::Image* findPicture(engine::Group& group, std::string_view name) {
  for (const auto& child : group.children()) {
    if (auto* image = dynamic_cast<engine::Image*>(child.get()); image && image->frame().name == name) return image;
    if (auto* inner = dynamic_cast<engine::Group*>(child.get())) {
      if (engine::Image* found = findPicture(*inner, name)) return found;
    }
  }
  return nullptr;
}

void tapPicture(WindowGame& game, std::string_view name) {
  const engine::Image* image = findPicture(game.app.context().ui.stage.root(), name);
  if (!image) throw std::runtime_error("there is no picture " + std::string(name) + " to tap");
  const Point point = image->stageBounds().center();
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) game.app.onTouch({phase, point, point});
}

void fillGamesList(WindowGame& game) {
  std::vector<base::Json> games;
  for (std::int64_t id = 1; id <= 30; ++id) {
    games.push_back(bench::storedMatch(id, 0, game.clock.now() - std::chrono::minutes(id)));
  }
  game.app.context().services.db.RefreshGames(games, "u1");
}

enum class Screen { SignInChoice, GamesList, Match, GamesListWithDialog };

void show(WindowGame& game, Screen screen) {
  if (screen == Screen::SignInChoice) return;
  fillGamesList(game);
  game.signIn();
  if (screen == Screen::Match) {
    game.app.context().ui.state.current_game = game.app.context().services.db.GetGame("u1", "1");
    return game.enter(core::scene::kMatch);
  }
  game.enter(core::scene::kGames);
  if (screen == Screen::GamesListWithDialog) {
    game.play(2s);
    tapPicture(game, "header/settings_btn");
  }
}

Pace idleScreen(Screen screen) {
  WindowGame game;
  SDL_SetWindowSize(SDL_RenderGetWindow(&game.desktop.window.renderer()), kWidth, kHeight);
  game.desktop.window.onResized();
  if (game.desktop.canvas.pixelsPerPoint() != 2.25F) throw std::runtime_error("the window is not 720 x 1278");
  show(game, screen);
  game.play(kFilling, 250ms);
  desktop::EventLoop loop(game.desktop, game.app);
  return paceWhile([&] { loop.step(); });
}

void BesideABareWindow(benchmark::State& state, Screen screen) {
  for (auto _ : state) {
    const Pace bare = inNewProcess(bareWindow);
    const Pace idle = inNewProcess([screen] { return idleScreen(screen); });
    state.counters = {{"bare_cores", bare.cores},
                      {"idle_cores", idle.cores},
                      {"idle_to_bare", idle.cores / bare.cores},
                      {"idle_fps", idle.framesPerSecond}};
  }
}

BENCHMARK_CAPTURE(BesideABareWindow, SignInChoice, Screen::SignInChoice)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BesideABareWindow, GamesList, Screen::GamesList)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BesideABareWindow, Match, Screen::Match)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(BesideABareWindow, GamesListWithDialog, Screen::GamesListWithDialog)->Iterations(1)->Repetitions(3);

}  // namespace

BENCHMARK_MAIN();
