#pragma once

#include <array>
#include <string>

#include "screens/match/standings.h"
#include "ui/context.h"

// What the rows of a running match and those of an ended one are both made of. Positions are centres.
namespace screens {

// Tiles removed, chain reactions, links made and time used.
std::array<std::string, 4> statisticsOf(const core::RoundResult& round);

engine::Group& newRoundStatsBar(const uix::Context& ui, engine::Group& parent, const core::RoundResult& round,
                                Point position);

// The same bar with a message in place of the values.
engine::Group& newRoundStatsBar(const uix::Context& ui, engine::Group& parent, const std::string& message,
                                Point position);

// "Round" over its number, for a medallion.
engine::Group& newRoundCaption(engine::Group& parent, int round, Point position);

// The better result of a round is golden.
engine::Group& newRoundScore(engine::Group& parent, const std::string& score, bool isBetter, Point position);

// In that side's top corner of the row.
void addWonBadge(const uix::Context& ui, engine::Group& parent, const Rect& row, Side side, float scale = 1);

}  // namespace screens
