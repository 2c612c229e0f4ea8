// Plays rounds at random and checks what must always hold. Each round's seed is printed before it is played, so the
// last one printed is the one that failed.
//   random_player [COUNT [FIRST_SEED]]

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "support/round_sandbox.h"

namespace {

using game::Cell;

void require(bool holds, const char* what) {
  if (!holds) throw std::logic_error(what);
}

// What the rounds so far have held, to show that they reach the rarer rules.
struct Tally {
  int finished = 0;
  int chains = 0;
  int links = 0;
  int supercharges = 0;
  int emptied = 0;
};

class RandomPlayer : public support::RoundSandbox {
 public:
  explicit RandomPlayer(std::uint64_t seed)
      : RoundSandbox({.device = static_cast<support::DeviceKind>(seed % 4), .seed = seed}), dice_(~seed) {
    frameTime = dice_.between(16ms, 120ms);
    game.practice_mode = oneIn(2);
    ui().settings.lowfx = oneIn(2) ? 1 : 0;
    ui().settings.sfxVolume = oneIn(4) ? 0 : 1;
    device.http.peer = [this](const platform::HttpRequest& request, const auto& reply) { serve(request, reply); };
  }

  void play(Tally& tally) {
    enter(deal());
    core::RoundResult result;
    for (Duration played{}; isInRound(); played += frameTime) {
      require(played < 30min, "the round never ends");
      check(played);
      result = board().getRoundScores().result;
      act();
      advance(frameTime);
    }
    advance(2s);
    require(std::ranges::all_of(device.mixer.channels, [](const auto& channel) { return channel.sound.empty(); }),
            "a sound outlives the round");
    tally.finished += finished_ ? 1 : 0;
    tally.chains += result.chains;
    tally.links += result.connections;
    tally.supercharges += device.mixer.timesPlayed("SuperChargeExplosion");
    tally.emptied += services().achievements.GetStoredUnlocks(0).find("Sweeper") != std::string::npos ? 1 : 0;
  }

 private:
  bool oneIn(int count) { return dice_.between(1, count) == 1; }
  // Whether something that happens about this often happens in this frame.
  bool aboutEvery(Duration time) { return oneIn(static_cast<int>(time / frameTime) + 1); }

  template <class List>
  auto anyOf(const List& list) {
    return list[dice_.between(0, static_cast<int>(list.size()) - 1)];
  }

  // Half the boards are small or of few kinds, where lines cross and the board runs empty. Some have holes.
  std::vector<game::Placement> deal() {
    std::vector<game::Placement> tiles = game::CreateTiles(dice_, game::kPositions);
    if (oneIn(2)) return tiles;
    const std::vector<game::TileKind> kinds = game::GetRandomTypes(dice_, dice_.between(1, 4));
    for (game::Placement& tile : tiles) tile.kind = anyOf(kinds);
    if (oneIn(3)) std::erase_if(tiles, [this](const auto& tile) { return tile.cell.row < game::kSide && oneIn(4); });
    if (oneIn(2)) tiles.erase(tiles.begin(), tiles.end() - dice_.between(1, static_cast<int>(tiles.size())));
    return tiles;
  }

  void serve(const platform::HttpRequest& request, const support::FakeHttp::Reply& reply) {
    if (!request.url.ends_with("/turn")) return;
    const auto posted = base::parseJson(base::Form::parse(request.body).get("data").value());
    const int result = core::roundResultFrom(posted.value()).result;
    require(!isInRound() || seesText(std::to_string(result)), "the posted score is not the one shown");
    if (!oneIn(3)) return reply({.isError = true});
    reply({.status = 200, .response = oneIn(8) ? R"({"error":"No"})" : turnReply(result).dump()});
  }

  void act() {
    if (const platform::Alert* alert = device.native.alert()) {
      if (aboutEvery(500ms)) oneIn(5) ? device.native.dismissAlert() : answer(anyOf(alert->buttons));
    } else if (aboutEvery(200s)) {
      app.onBackKey();
    } else if (aboutEvery(30s)) {
      suspendFor(dice_.between(-20s, 20s));
    } else if (!device.native.indicatorShown) {
      useTheScreen();
    }
  }

  void useTheScreen() {
    if (aboutEvery(board().tiles().children().empty() ? 1s : 80s)) {
      quitOrClose();
    } else if (aboutEvery(3s)) {
      tapMiddleOf("game/plate");
    } else if (aboutEvery(1s)) {
      touch(anyOf(game::kAllCells));
    } else if (aboutEvery(300ms) && !board().isSwapping()) {
      makeAMove();
    }
  }

  void tapMiddleOf(std::string_view picture) {
    const std::vector<engine::Node*> found = findPictures(picture);
    if (!found.empty()) tapAt(anyOf(found)->stageBounds().center());
  }

  void quitOrClose() {
    if (sees("Round Score:")) {
      const int result = board().getRoundScores().result.result;
      require(findTexts(std::to_string(result)).size() >= 2, "header and overlay do not both show the score");
      finished_ = true;
    }
    tapMiddleOf(finished_ && oneIn(2) ? "header/close_btn" : "game/quit_btn");
  }

  // A free move if one is on offer, else the best of a few swaps.
  void makeAMove() {
    const game::Cells cells = board().tiles().GetTilesOnBoard();
    if (cells.empty()) return;
    std::pair<Cell, Cell> best{anyOf(cells), anyOf(cells)};
    const game::Cells free = board().slots().GetAllFreeSlotsOnTop();
    if (!free.empty() && board().slots().isHighlighted(free.front())) {
      best.second = anyOf(free);
    } else {
      best = bestSwap(cells, best);
    }
    touch(best.first);
    touch(best.second);
  }

  std::pair<Cell, Cell> bestSwap(const game::Cells& cells, std::pair<Cell, Cell> best) {
    std::size_t mostLines = 0;
    const game::Layout before = board().tiles().layout();
    for (int attempt = 0; attempt < 20; ++attempt) {
      const game::Cells pair{anyOf(cells), anyOf(cells)};
      game::Layout layout = before;
      std::swap(layout[pair[0]], layout[pair[1]]);
      const std::size_t lines = game::Scan(layout, pair).result.size();
      if (lines > mostLines) best = {pair[0], pair[1]};
      mostLines = std::max(mostLines, lines);
    }
    return best;
  }

  void check(Duration played) {
    const game::Tiles& tiles = board().tiles();
    for (const auto& child : tiles.children()) {
      const auto& tile = static_cast<const game::Tile&>(*child);
      require(tiles.GetTileByPosition(tile.cell) == &tile, "two tiles share a slot");
    }
    if (!board().isSwapping()) idleAt_ = played;
    require(played - idleAt_ < 1min, "a move never ends");
    if (board().isSwapping() || played < 3s) return;
    for (const Cell cell : game::kAllCells) {
      const game::Tile* tile = tiles.GetTileByPosition(cell);
      require(board().slots().IsSlotBusy(cell) == (tile != nullptr), "a busy flag is wrong");
      require(!tile || tile->position == game::centerOf(cell), "a tile rests beside its slot");
    }
  }

  platform::Random dice_;
  Duration idleAt_{};
  bool finished_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const std::int64_t count = argc > 1 ? base::parseInteger(argv[1]).value() : 100;
  const std::int64_t first = argc > 2 ? base::parseInteger(argv[2]).value() : 1;
  Tally tally;
  for (std::int64_t seed = first; seed < first + count; ++seed) {
    fmt::print(stderr, "seed {}\n", seed);
    RandomPlayer(seed).play(tally);
  }
  fmt::print("{} rounds, {} to the overlay: {} chain reactions, {} links, {} supercharges, {} emptied boards\n", count,
             tally.finished, tally.chains, tally.links, tally.supercharges, tally.emptied);
}
