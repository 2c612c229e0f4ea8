/*
 * Deals random tiles and converts between placements and stored records. Dealing takes the top of
 * a full shuffled deck, so no kind comes up more than four times. Reading filters bad records,
 * while writing keeps every placement as it is.
 */
#include "game/deck.h"

#include <string>
#include <utility>

namespace game {
namespace {

TileKind kindOf(int symbol, int color) {
  return {static_cast<Symbol>(symbol), static_cast<GemColor>(color)};
}

bool isInRange(const core::TileRecord& record) {
  const auto upTo = [](int value, int most) { return value >= 1 && value <= most; };
  return upTo(record.round, core::GameRecord::kRounds) && upTo(record.position, kPositions) &&
         upTo(record.symbol, kVariety) && upTo(record.color, kVariety);
}

}  // namespace

std::vector<TileKind> GetRandomTypes(platform::Random& random, int count) {
  std::vector<TileKind> deck;
  for (int card = 0; card < kPositions; ++card) {
    // Card 6 has symbol 3 and colour 2, and so has card 22, because the pattern repeats every 16
    // cards.
    deck.push_back(kindOf(card % kVariety + 1, card / kVariety % kVariety + 1));
  }
  random.shuffle(deck);
  // `count` should not exceed kPositions: beyond it, resize would fill up with default kinds,
  // which equal kLocked.
  deck.resize(count);
  return deck;
}

std::vector<Placement> CreateTiles(platform::Random& random, int count) {
  std::vector<Placement> placements;
  // The size before the push is the index of the next cell.
  for (const TileKind kind : GetRandomTypes(random, count)) placements.push_back({kAllCells[placements.size()], kind});
  return placements;
}

std::vector<Placement> placementsOf(const std::vector<core::TileRecord>& records, int round) {
  std::vector<Placement> placements;
  Grid<bool> taken;
  for (const core::TileRecord& record : records) {
    // The range check comes before the position is turned into a cell, which then indexes the
    // grid.
    if (record.round != round || !isInRange(record)) continue;
    const Cell cell = GetRowAndColumn(record.position);
    // exchange marks the cell and tells whether it was marked already, so the first record for a
    // position wins.
    if (!std::exchange(taken[cell], true)) placements.push_back({cell, kindOf(record.symbol, record.color)});
  }
  return placements;
}

// A locked tile is written with -1 for symbol and colour, which placementsOf would drop.
std::vector<core::TileRecord> recordsOf(const std::vector<Placement>& placements, int round) {
  std::vector<core::TileRecord> records;
  for (const auto& [cell, kind] : placements) {
    records.push_back({.round = round,
                       .position = GetPosition(cell),
                       .symbol = static_cast<int>(kind.symbol),
                       .color = static_cast<int>(kind.color),
                       .id = std::to_string(GetPosition(cell))});
  }
  return records;
}

}  // namespace game
