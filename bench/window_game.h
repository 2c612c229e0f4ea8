/*
 * Runs the app on the desktop's real window, canvas, mixer and HTTP client, but on a fake clock
 * that showFrame() moves. A benchmark signs in, enters a scene and calls play() to let it settle.
 * For the busiest move it calls enterSoloRound(), plays on until the round is on screen and then
 * calls makeBusiestMove().
 */
#pragma once

#include <chrono>

#include "app/app.h"
#include "base/files.h"
#include "busiest_move.h"
#include "desktop/desktop.h"
#include "screens/round/round_scene.h"
#include "support/board_sandbox.h"
#include "support/fake_device.h"

namespace bench {

// Port 1 refuses every request, so no server that happens to run here is disturbed.
inline core::Config offlineConfig() {
  core::Config config = core::defaultConfig(core::Edition::Paid);
  config.server = config.secure = config.live_origin = "http://127.0.0.1:1/";
  return config;
}

// The real app in its real window. Its time moves only with the frames that it is told to show.
struct WindowGame {
  // Counts the calls of draw(), which shows whether an event loop still draws while the window is
  // minimised.
  struct CountingApp : app::App {
    using App::App;

    void draw() override {
      ++framesDrawn;
      App::draw();
    }

    int framesDrawn = 0;
  };

  void showFrame(Duration elapsed = kFrame) {
    clock.sinceEpoch += elapsed;
    // Replies are delivered before the app advances, so they can show in this same frame. The time
    // is taken right after drawing, which leaves the mixer's work out of it.
    desktop.http.transfer();
    desktop.http.deliver();
    app.advance(elapsed);
    desktop.overlay.stage().advance(elapsed);
    desktop.draw(app);
    presented = std::chrono::steady_clock::now();
    desktop.mixer.update();
  }

  void play(Duration time, Duration step = kFrame) {
    // Shows whole steps only and may run over: 1 s in steps of 300 ms takes four frames and 1.2 s.
    for (; time > 0s; time -= step) showFrame(step);
  }

  void signIn() {
    app.context().services.session.signIn({.id = "u1", .user_name = "alice", .key = "key", .active = true});
  }

  void enter(std::string_view scene) { app.context().scenes.gotoScene(scene); }

  void enterSoloRound() {
    // The match must be in the state before the scene is entered. Its only tiles are the prepared
    // board, as round 1.
    app.context().ui.state.current_game = core::GameRecord{.id = "g1",
                                                           .user_id = "u1",
                                                           .tiles = game::recordsOf(support::placementsOf(kBusiest), 1),
                                                           .practice_mode = true};
    enter(core::scene::kRound);
  }

  const game::Board& board() const {
    // The cast is not checked, so the round's scene must be the current one when this is called.
    return static_cast<screens::RoundScene*>(app.context().scenes.current())->round()->board();
  }

  void makeBusiestMove() {
    for (const game::Cell cell : kBusiestSwap) {
      // A tap is a touch that begins and ends at the same point; two taps on neighbouring cells
      // make the swap.
      const Point point = support::pointOf(board(), cell);
      for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) app.onTouch({phase, point, point});
    }
  }

  // When the last frame reached the screen. The mixer opens its device after the first.
  std::chrono::steady_clock::time_point presented;

  // The order of these members matters: the desktop needs the folder's path, the platform needs
  // the clock and the desktop's parts, and the app needs the platform. They are destroyed in
  // reverse, the app first and the folder last.
  base::TemporaryFolder folder;
  support::FakeClock clock;

  desktop::Desktop desktop{
      {.config = offlineConfig(), .device = desktop::deviceModels().at("tall"), .dataDirectory = folder.path()}};
  const platform::Platform platform{clock,
                                    desktop.random,
                                    desktop.system,
                                    desktop.canvas,
                                    desktop.mixer,
                                    desktop.native,
                                    desktop.http,
                                    desktop.notifications,
                                    desktop.store,
                                    desktop.gameNetwork,
                                    desktop.socialNetwork,
                                    desktop.ads,
                                    desktop.analytics};
  CountingApp app{platform, desktop.config};
};

}  // namespace bench
