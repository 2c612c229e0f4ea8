/*
 * Shows one round as a start button, a play button, two columns of results, or nothing. The
 * buttons are built once and merely hidden or shown, while the columns are thrown away and drawn
 * again on each update(). What to show is decided beforehand in the RoundStanding; the row itself
 * works out just the winner. A tapped button dims itself and stays so until undim() is called.
 */
#include "screens/match/round_row.h"

#include "effects/flash.h"
#include "screens/match/round_parts.h"
#include "ui/animations.h"

namespace screens {
namespace {

using State = RoundColumn::State;
using Shows = RoundStanding::Shows;

// Distance of a column from the row's centre: the player's lies at -87, the opponent's at 87.
constexpr float kColumnX = 87;
constexpr float kScoreY = -15;
constexpr float kStatsY = 12.5;
constexpr float kLineY = 10;
constexpr float kMarkerScale = 0.8F;

uix::ShadowText& addSecondLine(uix::Button& button, const std::string& text) {
  return button.face().add<uix::ShadowText>(
      {.string = text, .font = core::bold, .fontSize = 11, .position = {0, kLineY}});
}

}  // namespace

// Members are set up in the order of their declaration, which matters here: the buttons need ui_,
// and playLine_ needs playBtn_. The line of lives waits for the body, because heart_ is
// initialized after the rest and would otherwise lose its value.
RoundRow::RoundRow(Group& parent, const uix::Context& ui, int round, Actions actions)
    : Group(parent),
      ui_(ui),
      round_(round),
      onInfo_(uix::withTapSound(ui, std::move(actions.onInfo))),
      rowContent_(add<Group>()),
      startBtn_(addLargeButton("START GAME", std::move(actions.onStart))),
      playBtn_(addLargeButton("PLAY ROUND " + std::to_string(round), std::move(actions.onPlay))),
      playLine_(addSecondLine(playBtn_, "")) {
  addLivesLine();
}

// Nothing hides both buttons and leaves the row empty. The dimming is not touched, so a redraw
// during a request does not make the button look ready.
void RoundRow::update(const RoundStanding& standing) {
  startBtn_.isVisible = standing.shows == Shows::StartButton;
  playBtn_.isVisible = standing.shows == Shows::PlayButton;
  playLine_.setText(std::string(standing.playLine));
  rowContent_.removeChildren();
  if (standing.shows == Shows::Columns) drawColumns(standing.player, standing.opponent);
}

void RoundRow::flashHeart() {
  effects::newFlash(*this, {.position = heart_});
}

void RoundRow::undim() {
  startBtn_.alpha = 1;
  playBtn_.alpha = 1;
}

uix::Button& RoundRow::addLargeButton(const std::string& label, uix::Action onRelease) {
  auto& button = add<uix::Button>(
      {.images = uix::buttonFiles(ui_, "score_play_btn.png"), .label = label, .fontSize = 21, .yOffset = -7});
  button.onRelease = [&button, onRelease = std::move(onRelease)] {
    // Dims before the action runs, so an action that calls undim() straight away still has the
    // last word.
    button.alpha = 0.5;
    onRelease();
  };
  return button;
}

void RoundRow::addLivesLine() {
  auto& line = addSecondLine(startBtn_, ui_.config.is_premium ? "you have unlimited lives" : "one life will be used");
  line.position.x = -8;
  // Read after the line has moved 8 to the left, so the heart follows the text's real end: a line
  // that ends at 42 puts it at 52. The position is kept for flashHeart().
  heart_ = {line.bounds().right() + 10, kLineY};
  uix::newHeart(ui_, startBtn_.face(), heart_).setScale(0.35F);
}

void RoundRow::drawColumns(const RoundColumn& player, const RoundColumn& opponent) {
  const Rect box = rowContent_.add<engine::Image>(ui_.frame("score/row_back")).bounds();
  rowContent_.add<engine::Image>(ui_.frame("score/row_front"));
  newRoundCaption(rowContent_, round_, {0, -1});

  const bool isDecided = player.state == State::Played && opponent.state == State::Played;
  // Stays empty unless both have played, and after a draw. An empty value equals neither side, so
  // no score turns golden and no badge is added. With 120 against 90 the player's score is golden
  // and the badge goes to the left corner.
  const auto winner = isDecided ? winnerOf(player.round, opponent.round) : std::nullopt;
  drawColumn(player, Side::Player, winner == Side::Player);
  drawColumn(opponent, Side::Opponent, winner == Side::Opponent);
  if (winner) addWonBadge(ui_, rowContent_, box, *winner);
}

void RoundRow::drawColumn(const RoundColumn& column, Side side, bool hasWon) {
  const Point score{side == Side::Player ? -kColumnX : kColumnX, kScoreY};
  const Point stats{score.x, kStatsY};
  switch (column.state) {
    case State::Blank: break;
    case State::NotStarted:
      uix::newWaitingMarker(ui_, rowContent_, score, kMarkerScale).pauseClip("off");
      newRoundStatsBar(ui_, rowContent_, "Not yet started", stats);
      break;
    case State::Playing:
      // The player's own unfinished round may be running on another device, so the marker gives
      // way to a button that asks about it.
      if (side == Side::Player) {
        rowContent_.add<uix::Button>({.images = uix::buttonFrames(ui_, "menu/info_btn"),
                                      .width = 60,
                                      .height = 44,
                                      .scale = 0.85F,
                                      .position = score,
                                      .onRelease = onInfo_});
      } else {
        uix::newWaitingMarker(ui_, rowContent_, score, kMarkerScale).playClip("on");
      }
      newRoundStatsBar(ui_, rowContent_, "Playing now", stats);
      break;
    // The column carries no result in this state, so nothing of it can slip into the row.
    case State::Concealed:
      newRoundScore(rowContent_, "?", false, score);
      newRoundStatsBar(ui_, rowContent_, "Has finished the round", stats);
      break;
    case State::Played:
      newRoundScore(rowContent_, std::to_string(column.round.result), hasWon, score);
      newRoundStatsBar(ui_, rowContent_, column.round, stats);
      break;
  }
}

}  // namespace screens
