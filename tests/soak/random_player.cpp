// For each seed, plays a round at random and checks what must always hold.

#include <algorithm>

#include "server/api/round_report.h"
#include "soak/hands.h"
#include "support/round_sandbox.h"

namespace soak {
namespace {

using game::Cell;

// Plays one round in a sandbox and stands in for the server as well. `play` deals a board and
// then, frame by frame, checks it, acts and advances, while `serve` answers the turn that the
// client posts.
class RandomPlayer : public support::RoundSandbox {
 public:
  // The seed picks the device and also feeds the dice, so the deal, the settings and the moves
  // follow from it: seed 6 gives device kind 2.
  explicit RandomPlayer(std::uint64_t seed)
      : RoundSandbox({.device = static_cast<support::DeviceKind>(seed % 4), .seed = seed}), dice_(seed) {
    frameTime = dice_.between(16ms, 120ms);
    game.practice_mode = dice_.oneIn(2);
    ui().settings.lowfx = dice_.oneIn(2) ? 1 : 0;
    ui().settings.sfxVolume = dice_.oneIn(4) ? 0 : 1;
    device.http.peer = [this](const platform::HttpRequest& request, const auto& reply) { serve(request, reply); };
  }

  void play(Tally& tally) {
    enter(deal());
    core::RoundResult result;
    for (Duration played{}; isInRound(); played += frameTime) {
      require(played < 30min, "the round never ends");
      check(played);
      // Copied in each frame because the board is asked only while the round is on, and the tally
      // needs the figures after it has ended.
      result = board().getRoundScores().result;
      act();
      advance(frameTime);
    }
    advance(2s);
    require(std::ranges::all_of(device.mixer.channels, [](const auto& channel) { return channel.sound.empty(); }),
            "a sound outlives the round");
    tally["rounds played to the overlay"] += finished_ ? 1 : 0;
    tally["rounds posted and taken"] += taken_ ? 1 : 0;
    tally["chain reactions"] += result.chains;
    tally["links"] += result.connections;
    tally["supercharges"] += device.mixer.timesPlayed("SuperChargeExplosion");
    tally["boards emptied"] += services().achievements.GetStoredUnlocks(0).find("Sweeper") != std::string::npos ? 1 : 0;
  }

 private:
  // The chance is drawn once a frame, so it needs the frame time to keep the same rate at 16 ms as
  // at 120 ms.
  bool aboutEvery(Duration time) { return dice_.aboutEvery(time, frameTime); }

  // Half the boards are small or of few kinds, where lines cross and the board runs empty. Some have holes.
  std::vector<game::Placement> deal() {
    std::vector<game::Placement> tiles = game::CreateTiles(dice_, game::kPositions);
    dealtAsTheServerDeals_ = dice_.oneIn(2);
    if (dealtAsTheServerDeals_) return tiles;
    const std::vector<game::TileKind> kinds = game::GetRandomTypes(dice_, dice_.between(1, 4));
    for (game::Placement& tile : tiles) tile.kind = dice_.anyOf(kinds);
    if (dice_.oneIn(3)) {
      // Only cells in rows below `kSide` can become holes, each with a chance of one in four.
      std::erase_if(tiles, [this](const auto& tile) { return tile.cell.row < game::kSide && dice_.oneIn(4); });
    }
    // Keeps a random number of tiles from the end of the list. With 80 tiles and a draw of 30, the
    // first 50 go.
    if (dice_.oneIn(2)) tiles.erase(tiles.begin(), tiles.end() - dice_.between(1, static_cast<int>(tiles.size())));
    return tiles;
  }

  void serve(const platform::HttpRequest& request, const support::FakeHttp::Reply& reply) {
    if (!request.url.ends_with("/turn")) return;
    const base::Form form = base::Form::parse(request.body);
    const auto posted = base::parseJson(form.get("data").value());
    const int result = core::roundResultFrom(posted.value()).result;
    // After the round has been left the score need not be on the screen any more, so the text is
    // looked for only during it.
    require(!isInRound() || seesText(std::to_string(result)), "the posted score is not the one shown");
    requireTaken(form);
    // Two posts in three fail as if the connection had, and one in eight of the rest gets an error
    // in its answer. `requireTaken` has run by then, so `taken_` says that the report was
    // acceptable, not that the client heard so.
    if (!dice_.oneIn(3)) return reply({.isError = true});
    reply({.status = 200, .response = dice_.oneIn(8) ? R"({"error":"No"})" : turnReply(result).dump()});
  }

  // As the server reads a turn, before it changes anything. Its ceilings are set for the boards that it deals, each
  // one whole deck; on a board of few kinds lines form all the time, and a long round scores beyond them. The figures
  // of such a round must still fit together.
  void requireTaken(const base::Form& turn) {
    const std::string data = turn.get("data").value();
    const auto usage = turn.get("inventory");
    try {
      server::readRoundReport(data, usage);
      taken_ = true;
    } catch (const server::Refusal&) {
      // A refusal is a failure at once for a board left as `CreateTiles` made it. For an altered
      // board it is allowed as long as the figures agree with each other.
      require(!dealtAsTheServerDeals_ && server::isPossible(figuresOf(data, usage)),
              "the server refuses the round: {} {}", data, usage.value_or(""));
    }
  }

  static server::RoundFigures figuresOf(const std::string& data, const std::optional<std::string>& usage) {
    const core::RoundResult result = core::roundResultFrom(base::parseJson(data).value());
    const base::Json tools = base::parseJson(usage.value_or("{}")).value();
    return {.result = result.result,
            .connections = result.connections,
            .removed = result.removed,
            .brambitsEarned = tools.value("brambits_earned", 0),
            .bombs = tools.value("bombs", 0)};
  }

  void act() {
    // An alert keeps everything else waiting. The indicator only holds back touches, so the back
    // key and a suspension can still come in the middle of a request.
    if (device.native.alert()) {
      if (aboutEvery(500ms)) hands_.answerAnyhow();
    } else if (aboutEvery(200s)) {
      app.onBackKey();
    } else if (aboutEvery(30s)) {
      suspendFor(dice_.between(-20s, 20s));
    } else if (!device.native.indicatorShown) {
      useTheScreen();
    }
  }

  void useTheScreen() {
    // On an empty board there is nothing left to play, so quitting is tried about once a second
    // rather than every 80 seconds.
    if (aboutEvery(board().tiles().children().empty() ? 1s : 80s)) {
      quitOrClose();
    } else if (aboutEvery(3s)) {
      hands_.tapPicture("game/plate");
    } else if (aboutEvery(1s)) {
      touch(dice_.anyOf(game::kAllCells));
    } else if (aboutEvery(300ms)) {
      hands_.makeAMove(board());
    }
  }

  void quitOrClose() {
    if (sees("Round Score:")) {
      const int result = board().getRoundScores().result.result;
      // One text is in the header and one in the overlay, so a single match means that one of them
      // is missing or shows another number.
      require(findTexts(std::to_string(result)).size() >= 2, "header and overlay do not both show the score");
      finished_ = true;
    }
    // The close button is tried only once the overlay has been seen, and then half the time, so
    // both ways out get used.
    hands_.tapPicture(finished_ && dice_.oneIn(2) ? "header/close_btn" : "game/quit_btn");
  }

  void check(Duration played) {
    const game::Tiles& tiles = board().tiles();
    for (const auto& child : tiles.children()) {
      const auto& tile = static_cast<const game::Tile&>(*child);
      // The lookup gives one tile for a cell. If two claimed the same cell, at least one of them
      // would not get itself back.
      require(tiles.GetTileByPosition(tile.cell) == &tile, "two tiles share a slot");
    }
    // Remembers the last moment without a move under way. A swap that starts at 40 s and still
    // runs at 100 s fails the next check.
    if (!board().isSwapping()) idleAt_ = played;
    require(played - idleAt_ < 1min, "a move never ends");
    // Tiles in a swap lie between slots, so positions and busy flags are compared only at rest,
    // and not in the first three seconds.
    if (board().isSwapping() || played < 3s) return;
    for (const Cell cell : game::kAllCells) {
      const game::Tile* tile = tiles.GetTileByPosition(cell);
      require(board().slots().IsSlotBusy(cell) == (tile != nullptr), "a busy flag is wrong");
      require(!tile || tile->position == game::centerOf(cell), "a tile rests beside its slot");
    }
  }

  // Must stay above `hands_`, which is built with a reference to it.
  Dice dice_;
  Hands hands_{*this, dice_};
  Duration idleAt_{};
  bool dealtAsTheServerDeals_ = false;
  bool finished_ = false;
  bool taken_ = false;
};

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
  return soak::runSeeds(argc, argv,
                        [](std::uint64_t seed, soak::Tally& tally) { soak::RandomPlayer(seed).play(tally); });
}
