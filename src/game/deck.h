#pragma once

#include <vector>

#include "core/records.h"
#include "game/grid.h"
#include "platform/random.h"

namespace game {

// The numbers are those of the records and of the pictures' names. A locked tile has neither symbol nor colour.
enum class Symbol { None = -1, Circle = 1, Star, Square, Triangle };
enum class GemColor { None = -1, Green = 1, Purple, Red, Blue };

// How many symbols there are, and how many colours.
inline constexpr int kVariety = 4;

struct TileKind {
  Symbol symbol = Symbol::None;
  GemColor color = GemColor::None;

  friend constexpr bool operator==(TileKind, TileKind) = default;
};

inline constexpr TileKind kLocked{};

struct Placement {
  Cell cell;
  TileKind kind;
};

// The first cards of a freshly shuffled deck, which holds each of the 16 kinds four times.
std::vector<TileKind> GetRandomTypes(platform::Random& random, int count);

// That many cards on the positions from 1 on.
std::vector<Placement> CreateTiles(platform::Random& random, int count);

// The tiles of one round, in the records' order. A record that is out of range, or whose position is taken, is dropped.
std::vector<Placement> placementsOf(const std::vector<core::TileRecord>& records, int round);
std::vector<core::TileRecord> recordsOf(const std::vector<Placement>& placements, int round);

}  // namespace game
