/*
 * Builds the screen of one match and keeps it in step with the server. createScene() makes the
 * nodes and enterScene() hooks up the live channel and the poll, whose news ends in pull requests,
 * a message or a redraw. A changed record goes through show(), which puts it in
 * `ui_.state.current_game` before update() draws panels, rows and chat button from it. Starting a
 * round runs from a row's button through the match service to roundStarted(). Callbacks may arrive
 * late, so several compare the match with what it was when they were made.
 */
#include "screens/match/match_screen.h"

#include <algorithm>

#include "base/ranges.h"
#include "core/translations.h"
#include "core/utils.h"
#include "modals/stats_modal.h"
#include "screens/currency_bar.h"
#include "screens/match/chat_button.h"
#include "screens/match/end_game_view.h"
#include "screens/match/player_panel.h"
#include "screens/match/round_row.h"
#include "services/notices.h"
#include "services/services.h"
#include "ui/header.h"

namespace screens {
namespace {

constexpr int kRounds = core::GameRecord::kRounds;

}  // namespace

void MatchScreen::createScene() {
  const Rect header = addHeader();
  addPanels();
  addRows();
  addChatButton();
  endGamePlace_ = &add<Group>();
  bar_ = &addCurrencyBar(context_, *this);
  // Needs the pointers set above, for it positions panels, rows, chat button and end-game group.
  // The space for them ends at the top edge of the bar.
  arrange(header.bottom(), bar_->bounds().y);
  update();
}

void MatchScreen::enterScene() {
  services_.live.connectLiveChannel(
      {.onMessage = guard([this](const services::ChannelMessage& message) { onLiveMessage(message); })});
  ui_.state.global_resume = guard([this] { services_.poll.pullData(); });
  ui_.state.move_back = guard([this] { goBack(); });
  services_.poll.pollCallback = guard([this](const services::PollChanges& changes) { handlePollCallback(changes); });
  ui_.state.gameover = false;
  // A poll that answered during the fade was stored, but no screen heard of it.
  showStored();
  // Comes after pollCallback is set, so that the answer finds its handler. An ended match asks for
  // nothing.
  if (!game().hasEnded()) services_.poll.pullData();
  services_.ads.hideBannerAd();
}

void MatchScreen::exitScene() {
  bar_->clear();
  Screen::exitScene();
}

Rect MatchScreen::addHeader() {
  auto& header = uix::newHeader(ui_, *this);
  header.addLeftButton("header/back_btn", uix::withTapSound(ui_, [this] { goBack(); }));
  resignBtn_ = &header.addRightButton("score/resign_btn", [this] { askToResign(); });
  return header.bounds();
}

void MatchScreen::addPanels() {
  player_ = &addPanel(services_.session.user().id, "You");
  opponent_ = &addPanel(game().opponent_id, core::Utils::Shorten(game().opponent_name, 16));
  // Takes the full name, not the shortened one on the panel, because the toggle stores it with the
  // friend.
  opponent_->addFriendToggle(game().opponent_name);
}

PlayerPanel& MatchScreen::addPanel(const std::string& playerId, const std::string& name) {
  // Looks at the match when it runs, not when the panel is built, so a match that finished in
  // between counts.
  const auto hideBarIfDecided = guard([this] {
    if (game().finished) bar_->isVisible = false;
  });
  // Copies playerId, which is a reference parameter and may be gone by the time of the tap.
  const auto openStatistics = [=, this] { uix::statsFactory(context_, *this, playerId, hideBarIfDecided); };
  return add<PlayerPanel>(context_, PlayerPanel::Options{playerId, name, openStatistics});
}

void MatchScreen::addRows() {
  for (int i = 0; i < kRounds; ++i) {
    // The actions keep the index and look the row up on the tap, since the row is not yet in rows_
    // while they are made. Index 0 stands for round 1.
    rows_.push_back(&add<RoundRow>(ui_, i + 1,
                                   RoundRow::Actions{.onStart = [this, i] { startGame(*rows_[i]); },
                                                     .onPlay = [this, i] { playRound(*rows_[i]); },
                                                     .onInfo = [this] { askToTerminate(); }}));
  }
}

void MatchScreen::addChatButton() {
  chatButton_ = &add<ChatButton>(context_, *this, [this] { bar_->update(); });
}

// The rows keep their size on every screen. On a short one the gaps close first, and then the panels shrink.
void MatchScreen::arrange(float top, float bottom) {
  constexpr float kGaps = 4;
  constexpr float kPanelX = 84;
  // What is left for panels and gaps once the rows have their height. A room of 197 gives gaps of
  // 10 and full panels. A room of 145 would give gaps of -3, so they stop at 2 and the panels
  // shrink to 137 / 157, about 0.87. A room of 300 stops the gaps at 14.
  const float room = bottom - top - kRounds * RoundRow::kHeight;
  const float gap = std::clamp((room - PlayerPanel::kHeight) / kGaps, 2.0F, 14.0F);
  const float panelScale = std::min(1.0F, (room - kGaps * gap) / PlayerPanel::kHeight);

  // The extra 1 lowers the panels and chat button a little. It is taken off again below, so the
  // rows start at top + gap + the scaled panel height.
  Point cursor{ui_.device.centerX, top + gap + 1};
  player_->position = cursor - Point{kPanelX, 0};
  opponent_->position = cursor + Point{kPanelX, 0};
  player_->setScale(panelScale);
  opponent_->setScale(panelScale);
  chatButton_->position = cursor + Point{0, 38 * panelScale};

  cursor.y += PlayerPanel::kHeight * panelScale - 1;
  endGamePlace_->position = cursor;
  for (RoundRow* row : rows_) {
    // A row's origin is its centre, hence the half height.
    row->position = cursor + Point{0, RoundRow::kHeight / 2};
    cursor.y += RoundRow::kHeight + gap;
  }
}

void MatchScreen::update() {
  const std::string& userId = services_.session.user().id;
  // Draws from game() alone, so the record must be replaced before this is called. A total and an
  // outcome are worked out anew each time, and the panel itself decides whether its badge has to
  // change.
  player_->update(totalOf(game(), Side::Player), outcomeOf(game(), userId, Side::Player));
  opponent_->update(totalOf(game(), Side::Opponent), outcomeOf(game(), userId, Side::Opponent));
  for (int i = 0; i < kRounds; ++i) rows_[i]->update(standingOf(game(), i + 1));
  chatButton_->update();
  if (game().hasEnded()) showEndGameView();
}

void MatchScreen::showEndGameView() {
  resignBtn_->isVisible = false;
  bar_->isVisible = false;
  // Built on the first call and refreshed on later ones, since update() comes here again with each
  // redraw of an ended match.
  if (!endGameView_) {
    endGameView_ = &endGamePlace_->add<EndGameView>(context_);
    // The view starts where the rows did, which standingOf() leaves empty once the match has
    // ended, and stops 6 above the screen's bottom. With a room of 270 and a height of 300 the
    // scale is 0.9; with more room it stops at 1.09.
    const float room = ui_.device.screenB - endGamePlace_->position.y - 6;
    endGameView_->setScale(std::min(room / endGameView_->height(), 1.09F));
    endGameView_->place(kTop, {});
  }
  endGameView_->update();
}

void MatchScreen::show(const core::GameRecord& changed) {
  ui_.state.current_game = changed;
  update();
}

void MatchScreen::showStored() {
  // Without a stored record the match stays as it was, and the bar alone is refreshed.
  if (const auto stored = services_.db.GetGame(services_.session.user().id, game().id)) show(*stored);
  bar_->update();
}

// From the request until the round opens or is refused; the server may have spent the life on it already.
bool MatchScreen::isStartingRound() const {
  // The timer covers the pause between the server's reply and the opening in startGame(), when the
  // reply has already come in.
  return spendingLife_.isPending() || services_.matches.isStarting(game().id);
}

// The player's own way out waits for a round that is starting, so that it opens here, and only here.
void MatchScreen::goBack() {
  if (!isStartingRound()) leave();
}

// Does not ask whether a round is starting; goBack() does that for the player. A deleted match, or
// a resignation that brings no record, leaves at once.
void MatchScreen::leave() {
  context_.scenes.gotoScene(services_.ads.shouldShowAd() ? core::scene::kInterstitial : core::scene::kGames);
}

void MatchScreen::startGame(RoundRow& row) {
  // The round is noted on the tap and travels with the reply, so that roundStarted() can tell
  // whether the match has moved on.
  const auto spendLife = guard([this, &row, round = game().roundToPlay()](const services::RoundStart& reply) {
    ui_.audio.PlaySFX(core::Sound::LIFE_SPENT);
    row.flashHeart();
    // The pause lets the heart flash before the scene changes. The reply is copied, because the
    // reference may not last until the timer fires.
    spendingLife_ = after(1050ms, [=, this, &row] {
      // The server's refusal leaves the button dimmed until the screen is built again. A reply that made no sense
      // tells nothing, so the button looks ready again.
      if (!reply.isDecoded) row.undim();
      roundStarted(reply, round);
    });
  });
  const auto send = guard([this, spendLife] {
    // Runs when the tap sound has ended. By then an earlier tap may have been answered and its
    // timer be running, and a second request must not follow it.
    if (!spendingLife_.isPending()) services_.matches.startRound(game(), spendLife);
  });
  ui_.audio.PlaySFX(core::Sound::BUTTON_TAP, {.onComplete = send});
}

// Spends no time on a heart, so the request leaves with the tap and the reply is handled as soon
// as it comes. The button dimmed itself on the tap and is restored whatever the answer.
void MatchScreen::playRound(RoundRow& row) {
  const auto onReply = [this, &row, round = game().roundToPlay()](const services::RoundStart& reply) {
    row.undim();
    roundStarted(reply, round);
  };
  ui_.audio.PlaySFX(core::Sound::BUTTON_TAP);
  services_.matches.startRound(game(), guard(onReply));
}

void MatchScreen::roundStarted(const services::RoundStart& reply, int round) {
  using enum services::RoundStart::Outcome;
  // Done for each outcome, before a possible change of scene.
  bar_->update();
  switch (reply.outcome) {
    case Started:
      // Either player may have resigned while the reply was on its way.
      if (game().roundToPlay() == round) context_.scenes.gotoScene(core::scene::kRound);
      break;
    case NoLives: ui_.platform.native.showAlert({.title = "Lives", .message = reply.error, .buttons = {"OK"}}); break;
    case OutOfSync:
    case Failed:
      services::notifyError(ui_, reply.error);
      // The reply may carry a record of the match. If so it replaces the current one, otherwise
      // the screen stays as it is.
      if (reply.game) show(*reply.game);
      break;
  }
}

void MatchScreen::askToTerminate() {
  // The answer is the index of a button: 1 ends the round, 0 just closes the question. The round
  // is noted when the question opens, so an answer to an outdated question does nothing.
  const auto onAnswer = [this, round = game().me_playing](platform::AlertAnswer answer) {
    // The other device may have finished the round while the question was up.
    if (answer == 1 && game().me_playing == round) postRoundToServer();
  };
  ui_.platform.native.showAlert({.title = "What is this?",
                                 .message = "You have already started playing this round, maybe on another device?",
                                 .buttons = {"OK", "Terminate round"},
                                 .givingUp = 1},
                                guard(onAnswer));
}

void MatchScreen::postRoundToServer() {
  const auto onChanged = [this](const core::GameRecord& changed) {
    show(changed);
    // show() does not touch the bar, so it is refreshed here.
    bar_->update();
  };
  services_.matches.terminateRound(game(), guard(onChanged));
}

void MatchScreen::askToResign() {
  // Here the button that acts comes first, so 0 resigns, unlike in askToTerminate().
  const auto onAnswer = [this](platform::AlertAnswer answer) {
    // The match may have ended while the question was up.
    if (answer == 0 && !game().hasEnded()) resign();
  };
  ui_.platform.native.showAlert({.title = core::t("alert.resign_title"),
                                 .message = core::t("alert.resign_message"),
                                 .buttons = {core::t("alert.resign_button"), core::t("alert.cancel_button")},
                                 .givingUp = 0},
                                guard(onAnswer));
}

void MatchScreen::resign() {
  const auto resignListener = [this](const std::optional<core::GameRecord>& resigned) {
    // No record means nothing to draw, so the screen is left without the sound.
    if (!resigned) return leave();
    ui_.audio.PlaySFX(core::Sound::RESIGN);
    show(*resigned);
  };
  services_.matches.resign(game(), guard(resignListener));
}

void MatchScreen::handlePollCallback(const services::PollChanges& changes) {
  // Checked first, since a deleted match has nothing left to redraw and the rest is skipped.
  if (base::contains(changes.deleted, game().id)) {
    services::notifyError(ui_, core::t("notification.game_deleted"));
    return leave();
  }
  // The poll names the changed matches by id; the record itself is read from the database.
  if (base::contains(changes.games, game().id)) showStored();
  if (changes.inventory) bar_->update();
}

void MatchScreen::onLiveMessage(const services::ChannelMessage& message) {
  using enum services::ChannelMessage::Type;
  const bool isShown = message.game_id == game().id;
  if (message.type == Chat) {
    if (isShown) return chatButton_->onMessage(message.message);
    return services::notifySuccess(ui_, message.message + " (in another game)");
  }
  // A round started elsewhere is ignored. One started in this match gives a notice and a pull, an
  // update to this match a silent pull, and an update to another match both.
  if (message.type == Other || (message.type == RoundStarted && !isShown)) return;
  // The redraw says all there is to say of an update to this match.
  if (message.type != Update || !isShown) services::notifySuccess(ui_, message.message);
  services_.poll.pullNews();
}

}  // namespace screens
