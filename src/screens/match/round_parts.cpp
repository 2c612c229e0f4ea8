/*
 * Makes the small pieces that round rows are put together from: bars with statistics or a message,
 * captions, scores and the winner's badge. The functions keep no state. Each adds its nodes to the
 * given parent, which owns them, so clearing the parent is enough to be rid of them.
 */
#include "screens/match/round_parts.h"

#include "engine/shapes.h"
#include "ui/style.h"
#include "ui/text.h"

namespace screens {
namespace {

// The picture sits in a group, so texts added to the bar are placed relative to the bar and not to
// the row.
engine::Group& addBar(const uix::Context& ui, engine::Group& parent, std::string_view frame, Point position) {
  auto& bar = parent.add<engine::Group>();
  bar.position = position;
  bar.add<engine::Image>(ui.frame(frame));
  return bar;
}

}  // namespace

// The order must match the columns in newRoundStatsBar(), which pairs values and positions by
// index.
std::array<std::string, 4> statisticsOf(const core::RoundResult& round) {
  return {std::to_string(round.removed), std::to_string(round.chains), std::to_string(round.connections),
          round.time_used};
}

engine::Group& newRoundStatsBar(const uix::Context& ui, engine::Group& parent, const core::RoundResult& round,
                                Point position) {
  // One x for each value, measured from the bar's centre. The closest neighbours are 27 apart, so
  // texts shrunk to a width of 25 cannot run into each other.
  constexpr std::array kColumns{-43.5F, -16.5F, 10.5F, 40.5F};
  auto& bar = addBar(ui, parent, "score/round_stats_row_1", position);
  const auto values = statisticsOf(round);
  for (std::size_t i = 0; i < values.size(); ++i) {
    bar.add<uix::ShadowText>(
        {.string = values[i], .font = core::bold, .fontSize = 10, .shrinkToWidth = 25, .position = {kColumns[i], 6.5}});
  }
  return bar;
}

// The message is a single text, so it may take 106 in width before it shrinks, where a value has
// 25.
engine::Group& newRoundStatsBar(const uix::Context& ui, engine::Group& parent, const std::string& message,
                                Point position) {
  auto& bar = addBar(ui, parent, "score/round_stats_row_2", position);
  bar.add<uix::ShadowText>({.string = message, .font = core::bold, .fontSize = 11, .shrinkToWidth = 106});
  return bar;
}

engine::Group& newRoundCaption(engine::Group& parent, int round, Point position) {
  auto& caption = parent.add<engine::Group>();
  caption.position = position;
  caption.add<uix::ShadowText>({.string = "Round", .font = core::bold, .fontSize = 9, .position = {0, -11}});
  caption.add<uix::ShadowText>({.string = std::to_string(round),
                                .font = core::geek,
                                .fontSize = 27,
                                .textColor = uix::kGold,
                                .position = {0, 6}});
  return caption;
}

// Takes text instead of a number, so that a hidden result can be shown as a question mark. After a
// draw neither side is better and both scores are white.
engine::Group& newRoundScore(engine::Group& parent, const std::string& score, bool isBetter, Point position) {
  return parent.add<uix::ShadowText>({.string = score,
                                      .font = core::bold,
                                      .fontSize = 23,
                                      .textColor = isBetter ? uix::kGold : engine::Paint(kWhite),
                                      .shadowY = 1,
                                      .shrinkToWidth = 84,
                                      .position = position});
}

void addWonBadge(const uix::Context& ui, engine::Group& parent, const Rect& row, Side side, float scale) {
  auto& badge = parent.add<engine::Image>(ui.frame("badges/won"));
  badge.setScale(scale);
  // One picture serves both corners: as it is for the left one, and a quarter turn round for the
  // right one.
  badge.rotation = side == Side::Player ? 0 : 90;
  const Anchor corner = side == Side::Player ? kTopLeft : kTopRight;
  // The corner is taken half a unit inside the row's edge.
  badge.place(corner, row.grownBy(-0.5).at(corner));
}

}  // namespace screens
