/*
 * Connects the board with the header, toolbox, popups and clock: board events arrive in
 * updateCallback() and go on to the part that shows them, while enterFrame() looks for the end of
 * play. The phase goes from Playing through Settling to Ended. endPlay() waits for the board and
 * then for the score counter, and endRound() clears up and hands over the scores.
 */
#include "screens/round/round.h"

#include <algorithm>
#include <utility>

#include "core/achievement_ids.h"

namespace screens {
namespace {

using Event = game::BoardEvent::Type;

// More added time than this earns an achievement.
constexpr auto kLongExtension = 45s;

}  // namespace

// The toolbox and the clock keep a reference to the board, so the board has to be built before
// them. placeBoard() measures the header and the toolbox and therefore comes last.
Round::Round(Group& parent, Options options)
    : Group(parent),
      options_(std::move(options)),
      ui_(options_.ui),
      board_(add<game::Board>({.ui = ui_,
                               .offlineGame = options_.offlineGame,
                               .tiles = options_.tiles,
                               .eventCallback = [this](const game::BoardEvent& event) { updateCallback(event); },
                               .StoreUnlock = options_.StoreUnlock})),
      toolbox_(add<Toolbox>({.ui = ui_,
                             .board = board_,
                             .stock = options_.stock,
                             .onMoreTime = [this] { addTime(gameconfig::addtimevalue); }})),
      header_(add<RoundHeader>({.ui = ui_,
                                .round = options_.number,
                                .onDecay = [this](int multiplier) { board_.setMultiplier(multiplier); },
                                .onQuit = [this] { askToQuit(); }})),
      popups_(add<CurrencyPopups>(ui_)),
      clock_(board_) {
  placeBoard();
}

// Midway between header and shelf. Where that gap is too short the board shrinks, so that nothing covers a tile and
// its frame never touches the header or the shelf's title, whose plate stands above the shelf.
void Round::placeBoard() {
  constexpr float kLeastMargin = 8;
  const float top = header_.position.y + RoundHeader::kHeight + kLeastMargin;
  const float bottom = toolbox_.titleTop() - kLeastMargin;
  // A gap of nine tenths of the board's height gives a scale of 0.9, and a larger gap leaves it at
  // 1.
  board_.setScale(std::min(1.0F, (bottom - top) / game::Board::kSize.height));
  board_.place(kCenter, {ui_.device.centerX, (top + bottom) / 2});
}

void Round::enterFrame() {
  // This stands above the phase check, so a last tool used just before the end still counts. The
  // flag is set on the first hit, which keeps the unlock to one call a round.
  if (toolbox_.isUsedUp() && !std::exchange(cheaterStored_, true)) options_.StoreUnlock(core::achievement::kCheater);
  if (phase_ != Phase::Playing || quitQuestionUp_) return;
  toolbox_.update();
  // check() is true about once a second of play, so an emptied board ends the round at the next
  // such look and not in the same frame.
  if (clock_.check() && (clock_.left() <= 0s || boardEmptied_)) endPlay();
}

void Round::updateCallback(const game::BoardEvent& event) {
  switch (event.datatype) {
    case Event::START:
      header_.quitButton.isDisabled = false;
      clock_.start();
      break;
    case Event::SCORE: header_.score.updateScore(event.score, event.delta); break;
    case Event::TIME: addTime(event.time); break;
    case Event::MULTIPLIER:
      if (event.value == game::Multiplier::kMost) options_.StoreUnlock(core::achievement::kMaxed);
      header_.multiplierIcon.setValue(event.value);
      break;
    case Event::BOMB: toolbox_.onBombUsed(); break;
    case Event::FREEMOVE: toolbox_.onFreeMoveUsed(); break;
    // Only noted here; enterFrame() ends the round.
    case Event::EMPTYBOARD: boardEmptied_ = true; break;
    case Event::BRAMBITS:
      if (!isSolo()) popups_.announce(event.brambits);
      break;
  }
}

void Round::addTime(std::chrono::seconds time) {
  if (phase_ == Phase::Ended) return;
  // True only for the addition that crosses the limit: 40 s with 10 s more unlocks it, while 50 s
  // with 10 s more does not. The 0 s from resume() can't cross it.
  if (clock_.added() <= kLongExtension && clock_.added() + time > kLongExtension) {
    options_.StoreUnlock(core::achievement::kContinuity);
  }
  clock_.add(time);
}

void Round::askToQuit() {
  if (header_.quitButton.isDisabled || quitQuestionUp_) return;
  ui_.audio.PlaySFX(core::Sound::QUIT);
  quitQuestionUp_ = true;
  ui_.platform.native.showAlert({.title = "Quit",
                                 .message = "Are you sure you wan't to quit the round?",
                                 .buttons = {"Cancel", "Yup, Quit!"},
                                 .givingUp = 1},
                                guard([this](platform::AlertAnswer button) { onQuitAnswer(button == 1); }));
}

// A yes during Settling changes nothing, because endRound() is on its way and will report. After
// Ended it reports the same round once more.
void Round::onQuitAnswer(bool quit) {
  quitQuestionUp_ = false;
  if (!quit) {
    if (isSolo() && ui_.config.developer.savehistory) options_.offlineGame.WriteHistory();
  } else if (phase_ == Phase::Playing) {
    endPlay();
  } else if (phase_ == Phase::Ended) {
    options_.onEnded(board_.getRoundScores());
  }
}

void Round::endPlay() {
  // Set first, so that the next frame doesn't end play a second time.
  phase_ = Phase::Settling;
  // whenSettled() is asked only after the board is done, since it answers at once whenever the
  // counter stands still.
  board_.gameOver([this] { header_.score.whenSettled([this] { endRound(); }); });
}

void Round::endRound() {
  phase_ = Phase::Ended;
  ui_.audio.StopAllSFX();
  board_.clear();
  header_.multiplierIcon.reset();
  toolbox_.resetToolbox();
  // The scores are read after clear(), here and in onQuitAnswer(), so clearing the board must
  // leave them intact.
  options_.onEnded(board_.getRoundScores());
}

}  // namespace screens
