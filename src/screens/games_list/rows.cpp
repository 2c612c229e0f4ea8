/*
 * Turns list items into table rows and carries out what the user taps in them. A row is drawn by
 * kind: a running match gets its score, a finished one delete and rematch buttons, an invitation
 * decline and information buttons. Touches go to the services, and the outcome returns through the
 * two listener actions, which tell the owner to refresh its list. Button actions copy the ids they
 * need, while the row's own draw and touch actions refer to the item itself.
 */
#include "screens/games_list/rows.h"

#include "modals/stats_modal.h"
#include "services/notices.h"
#include "services/services.h"
#include "ui/animations.h"
#include "ui/style.h"

namespace screens {
namespace {

using Kind = ListItem::Kind;

constexpr float kRowWidth = 298;

}  // namespace

// The listener's actions are wrapped in the screen's guard once, here, so later code can hand them
// to slow requests as they are.
Rows::Rows(const Context& context, engine::Group& screen, const Listener& listener)
    : context_(context),
      ui_(context.ui),
      services_(context.services),
      screen_(screen),
      listener_{screen.guard(listener.onGamesChanged), screen.guard(listener.onInvitationsChanged)} {}

engine::TableView::Row Rows::rowOf(const ListItem& item) {
  uix::Action onChoose;
  // Sent invitations and random requests keep an empty action, because there is nothing to open
  // while the other side has yet to answer.
  if (item.kind != Kind::Sent && item.kind != Kind::RandomRequest) onChoose = [this, &item] { onRowTouch(item); };
  return uix::playerTableRow([this, &item](engine::Group& view) { renderRow(view, item); }, std::move(onChoose));
}

void Rows::renderRow(engine::Group& view, const ListItem& item) {
  const bool isRunning = item.kind == Kind::Running;
  auto& row = view.add<uix::PlayerRow>(
      context_,
      uix::PlayerRow::Options{
          .background = isRunning ? "menu/row_02" : "menu/row_01", .width = kRowWidth, .playerId = item.playerId});
  if (isRunning) {
    addScore(row, item);
  } else if (item.kind == Kind::Finished) {
    addFinishedButtons(row, item);
  } else {
    addInvitationButtons(row, item);
  }
  addBadges(row, item);
  row.addTexts(item.name, item.status);
}

// Reserves 18 for the arrow and 78 for the score, then 24 more if there is a mark: 96 or 120 in
// all. The score text shrinks to 66, which leaves 12 of its well free. The reserve calls must stay
// in this order, as each one hands out the next position.
void Rows::addScore(uix::PlayerRow& row, const ListItem& item) {
  constexpr float kArrowWidth = 18;
  constexpr float kWellWidth = 78;
  constexpr float kMarkWidth = 24;
  row.reserve(kArrowWidth);
  uix::newShadowText(ui_, row,
                     {.string = item.score,
                      .font = core::bold,
                      .fontSize = 11,
                      .textColor = uix::kGold,
                      .shrinkToWidth = kWellWidth - 12,
                      .position = row.reserve(kWellWidth)});
  if (item.mark == ListItem::Mark::Aged) {
    row.add<engine::Image>(ui_.frame("menu/delete_alert")).position = row.reserve(kMarkWidth);
  } else if (item.mark == ListItem::Mark::Playing) {
    uix::newWaitingMarker(ui_, row, row.reserve(kMarkWidth), 0.5);
  }
}

void Rows::addFinishedButtons(uix::PlayerRow& row, const ListItem& item) {
  row.addButton("menu/delete_small_btn", [this, id = item.id] { onDeleteButtonTouch(id); });
  // Created with an empty action because the real one needs a reference to the button itself,
  // which exists only after this call.
  uix::Button& button = row.addButton(item.hasInvited ? "menu/reinvite_btn_disabled" : "menu/reinvite_btn", {});
  button.isDisabled = item.hasInvited;
  button.onRelease = uix::withTapSound(ui_, [this, &button, id = item.playerId] { rematch(id, button); });
  row.shieldButtons();
}

void Rows::addInvitationButtons(uix::PlayerRow& row, const ListItem& item) {
  // Only a sent invitation is revoked; received ones and random requests are both rejected. The
  // decline button has no tap sound, since onDeclined plays its own once the service has answered.
  const auto decline = item.kind == Kind::Sent ? &Rows::onRevokeButtonTouch : &Rows::onRejectButtonTouch;
  row.addButton("menu/decline_btn", [this, decline, id = item.id] { (this->*decline)(id); });
  if (item.kind == Kind::RandomRequest) {
    row.addButton("menu/info_btn", uix::withTapSound(ui_, [this] { explainRandomRequests(); }));
  } else {
    row.addButton("menu/stats_btn",
                  uix::withTapSound(ui_, [this, id = item.playerId] { uix::statsFactory(context_, screen_, id); }));
  }
  row.shieldButtons();
}

void Rows::addBadges(uix::PlayerRow& row, const ListItem& item) {
  if (item.isWon) row.add<engine::Image>(ui_.frame("badges/won")).place(kTopLeft, {0.5, 0.5});
  if (!item.hasUnread) return;
  auto& chat = row.add<engine::Image>(ui_.frame("badges/02"));
  chat.position = {53, 8};
  chat.setScale(0.8F);
}

// Reached for running, finished and received items only, as rowOf gives the other kinds no action.
// So whatever is not an invitation here has a match id.
void Rows::onRowTouch(const ListItem& item) {
  ui_.audio.PlaySFX(core::Sound::BUTTON_TAP);
  if (item.kind == Kind::Received) {
    services_.invitations.accept(item.id, listener_.onInvitationsChanged);
  } else {
    gotoGame(item.id);
  }
}

void Rows::gotoGame(const std::string& id) {
  ui_.state.current_game = services_.db.GetGame(services_.session.user().id, id);
  // The match can be gone from the cache although its row is still drawn. Then the list is told to
  // refresh and the scene stays, because the match screen needs a current game.
  if (!ui_.state.current_game) return listener_.onGamesChanged();
  services_.ads.hideBannerAd();
  context_.scenes.gotoScene(core::scene::kMatch);
}

void Rows::rematch(const std::string& opponentId, uix::Button& button) {
  // Guarded by the button and not by the screen: the rows may be redrawn before the reply comes,
  // and the button would then be gone. The listener has the screen's guard instead, so the list
  // still hears of the invitation.
  const auto disable = button.guard([this, &button] {
    button.isDisabled = true;
    button.alpha = 0.5;
    needRedraw = true;
  });
  const auto inviteListener = [disable, onInvited = listener_.onInvitationsChanged](bool invited) {
    // Runs whatever the answer, so a refused challenge disables the button too. It comes before
    // the listener, which may cause the rows to be redrawn.
    disable();
    if (invited) onInvited();
  };
  services::setIndicator(ui_, true);
  services_.invitations.ChallengePlayer(opponentId, inviteListener);
}

// `id` lives in the action of the button that was touched. Don't use it after the listener has
// been called, since a redraw may destroy that button.
void Rows::onDeleteButtonTouch(const std::string& id) {
  services_.matches.deleteGame(id);
  ui_.audio.PlaySFX(core::Sound::TRASH);
  listener_.onGamesChanged();
}

void Rows::onRevokeButtonTouch(const std::string& id) {
  services_.invitations.revoke(id, screen_.guard([this] { onDeclined(); }));
}

void Rows::onRejectButtonTouch(const std::string& id) {
  services_.invitations.reject(id, screen_.guard([this] { onDeclined(); }));
}

void Rows::onDeclined() {
  ui_.audio.PlaySFX(core::Sound::TRASH);
  listener_.onInvitationsChanged();
}

void Rows::explainRandomRequests() {
  ui_.platform.native.showAlert({"Random invitations",
                                 "It can take from 1 second to several hours before someone else on the planet "
                                 "requests a random player. Be patient, a game will be ready for you to play soon! :)",
                                 {"OK"}});
}

}  // namespace screens
