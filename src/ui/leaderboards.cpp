/*
 * Lays out two columns of ranked entries, and a separate line telling when the boards are reset.
 * The Leaderboards constructor works out each column's area, addColumn() puts the title and at
 * most five rows into it, and addRow() fits a score and a name on one line. The texts are made
 * once and no entries are kept, so new standings need a new object.
 */
#include "ui/leaderboards.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utils.h"
#include "ui/button.h"

namespace uix {
namespace {

constexpr std::size_t kRows = 5;
constexpr float kTitleHeight = 16;
constexpr float kGutter = 24;

struct Column {
  std::string title;
  std::span<const core::LeaderboardEntry> entries;
  Rect area;
};

void addRow(const Context& ui, engine::Group& parent, const Leaderboards::Options& options, const Column& column,
            std::size_t index) {
  // The index is not checked here, so it has to be below the number of entries. The rank shown is
  // just the position in the span; nothing is sorted on the way.
  const core::LeaderboardEntry& entry = column.entries[index];
  const std::string name = core::Utils::Shorten(entry.user_name, 12);
  const bool isOwn = ui.state.user && ui.state.user->user_name == name;
  // The middle of the row: with a row height of 12 the first is at 16 + 6 = 22 and the fifth at
  // 70, so the rows end at 76, which is kHeight.
  const float y = kTitleHeight + options.rowHeight * (static_cast<float>(index) + 0.5F);
  const auto& score = parent.add<engine::Text>({.string = fmt::format("{}.  {}", index + 1, entry.score),
                                                .font = {core::bold, 10},
                                                .color = options.lightColor,
                                                .shrinkToWidth = column.area.width / 2,
                                                .anchor = kLeft,
                                                .position = {column.area.x + 4, y}});
  // Made after the score, because it may take only the room that the score leaves. In the left
  // column at the default width, a score that fills its 64 ends at -72, and the name gets -12 + 72
  // - 4 = 56.
  parent.add<engine::Text>({.string = name + "  ",
                            .font = {core::bold, 10},
                            .color = isOwn ? options.lightColor : options.nameColor,
                            .shrinkToWidth = column.area.right() - score.bounds().right() - 4,
                            .anchor = kRight,
                            .position = {column.area.right(), y}});
}

void addColumn(const Context& ui, engine::Group& parent, const Leaderboards::Options& options, const Column& column) {
  parent.add<ShadowText>({.string = column.title,
                          .font = core::bold,
                          .fontSize = 10,
                          .textColor = kGold,
                          .anchor = kTop,
                          .position = column.area.at(kTop)});
  // A short list gives fewer rows, and an empty one leaves just the title.
  for (std::size_t row = 0; row < std::min(kRows, column.entries.size()); ++row) {
    addRow(ui, parent, options, column, row);
  }
}

}  // namespace

Leaderboards::Leaderboards(Group& parent, const Context& ui, const Options& options) : Group(parent) {
  position = options.position;
  // At the default width of 280 each column is (280 - 24) / 2 = 128 wide, one from -140 to -12 and
  // the other from 12 to 140.
  const Size size{(options.width - kGutter) / 2, kHeight};
  addColumn(ui, *this, options, {options.scoreTitle, options.scores, Rect::around({-kGutter / 2, 0}, size, kTopRight)});
  addColumn(ui, *this, options,
            {"Experience Leaderboard", options.experience, Rect::around({kGutter / 2, 0}, size, kTopLeft)});
  add<WrappedText>({.string = "W E E K L Y",
                    .limit = 1,
                    .font = core::bold,
                    .fontSize = 10,
                    .align = engine::Align::Center,
                    .textColor = options.weeklyColor,
                    .shadowColor = kClear,
                    .position = {0, kTitleHeight - 1}});
}

Leaderboards& newLeaderboards(const Context& ui, engine::Group& parent, const Leaderboards::Options& options) {
  return parent.add<Leaderboards>(ui, options);
}

engine::Group& newLeaderboardReset(const Context& ui, engine::Group& parent, const LeaderboardResetOptions& options) {
  auto& line = parent.add<engine::Group>();
  line.position = options.position;
  const auto& text = line.add<engine::Text>({.string = "Leaderboards are reset in: " + options.bl_reset,
                                             .font = {core::bold, 10},
                                             .color = options.color,
                                             .shrinkToWidth = 240,
                                             .position = {-14, 0}});
  const auto explain = [&native = ui.platform.native] {
    native.showAlert({"Leaderboards", "The weekly winners are awarded 5000 FREE Brambits!", {"Yeah!"}});
  };
  // Placed from the text's measured right edge, so the button follows the text whatever its
  // length; an edge at 100 puts it at 117.
  line.add<Button>({.images = buttonFrames(ui, "menu/info_btn"),
                    .scale = 0.75,
                    .position = {text.bounds().right() + 17, 0},
                    .onRelease = withTapSound(ui, explain)});
  return line;
}

}  // namespace uix
