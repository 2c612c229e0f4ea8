#pragma once

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "core/record_json.h"
#include "screens/round/round_scene.h"
#include "support/board_sandbox.h"

namespace support {

// The real app with a signed-in user and no server. The screens that a round leads to are blank.
class RoundSandbox : public Player {
 public:
  explicit RoundSandbox(const Setup& setup = {})
      : Player(setup.device, setup.seed), app(device.interfaces(), setup.config()) {
    for (const std::string_view name : {core::scene::kGames, core::scene::kMatch}) {
      scenes().define(name, [](engine::Group& parent) -> engine::Scene& { return parent.add<Blank>(); });
    }
    services().session.signIn({.id = "u1",
                               .user_name = "alice",
                               .key = "key",
                               .active = true,
                               .inventory = {.bombs = 7, .shuffles = 3, .swaps = 4, .rows = 1, .times = 1}});
  }

  app::App app;
  core::GameRecord game{.id = "g1", .user_id = "u1", .opponent_name = "bob", .opponent_id = "u2"};

  const uix::Context& ui() const { return app.context().ui; }
  engine::Stage& stage() override { return ui().stage; }
  engine::SceneManager& scenes() const { return app.context().scenes; }
  services::Services& services() const { return app.context().services; }

  // Goes to the next round of `game`, with these tiles.
  void enter(const std::vector<game::Placement>& tiles) {
    game.tiles = game::recordsOf(tiles, game.roundToPlay());
    ui().state.current_game = game;
    scenes().gotoScene(core::scene::kRound);
  }

  bool isInRound() const { return scenes().currentName() == core::scene::kRound; }
  const game::Board& board() const { return static_cast<screens::RoundScene*>(scenes().current())->round()->board(); }

  void touch(game::Cell cell) { tapAt(pointOf(board(), cell)); }

  // Only the wall clock moves.
  void suspendFor(Duration time) {
    app.onSuspend();
    device.clock.sinceEpoch += time;
    app.onResume();
  }

  // The reply of a server that has stored this result.
  base::Json turnReply(int result) const {
    core::GameRecord stored = game;
    stored.my_rounds.push_back({.result = result});
    return {{"game", core::toJson(stored)}};
  }

 private:
  struct Blank : engine::Scene {
    using Scene::Scene;
    void createScene() override {}
  };

  void runFrame(Duration elapsed) override {
    device.advance(elapsed);
    app.advance(elapsed);
  }
};

}  // namespace support
