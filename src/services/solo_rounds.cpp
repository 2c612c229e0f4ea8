/*
 * Gates each solo round by edition. The paid one goes straight to `startSoloRound`; the free one
 * may first show the cost warning, then sends a request, saves the stock from the reply and starts
 * the round only if the reply has no error. `pending_` watches the session while a request runs
 * and blocks a second one.
 */
#include "services/solo_rounds.h"

#include "services/notices.h"

namespace services {
namespace {

constexpr int kRoundsBeforeWarning = 10;

platform::Alert costWarning() {
  return {"Solo Round",
          "In Bramblix FREE, playing solo rounds costs 10 Brambits per game (it's free in the paid version). "
          "This message will not be shown again.\n\nGo ahead and play?",
          {"No", "YES!"}};
}

}  // namespace

SoloRounds::SoloRounds(const uix::Context& ui, engine::SceneManager& scenes, Session& session, Net& net,
                       game::OfflineGame& offlineGame)
    : ui_(ui), scenes_(scenes), session_(session), net_(net), offlineGame_(offlineGame) {}

void SoloRounds::SoloRound(const engine::Lifetime& screen, std::function<void()> updateBar) {
  if (ui_.config.is_premium) return startSoloRound();
  // A count of 10 still passes without the warning; from 11 on it is shown until the player has
  // once said yes.
  if (session_.user().solo_rounds <= kRoundsBeforeWarning || ui_.settings.disable_solo_round_warning != 0) {
    return requestSoloRound(screen.watch(), updateBar);
  }
  const auto onAnswer = [this, watch = screen.watch(), updateBar = std::move(updateBar)](platform::AlertAnswer answer) {
    if (answer != 1) return;
    ui_.settings.disable_solo_round_warning = 1;
    ui_.settings.write();
    requestSoloRound(watch, updateBar);
  };
  ui_.platform.native.showAlert(costWarning(), screen.guard(session_.guard(onAnswer)));
}

void SoloRounds::startSoloRound() {
  if (offlineGame_.Create()) scenes_.gotoScene(core::scene::kRound);
}

void SoloRounds::requestSoloRound(const engine::Watch& screen, const std::function<void()>& updateBar) {
  if (pending_.isAlive()) return;
  // A sign-in or sign-out renews the session, which ends this watch too and lets the next user
  // ask.
  pending_ = session_.watch();
  const auto settle = [this] { pending_ = {}; };
  const auto onReply = [this, settle, screen, updateBar](const ServerReply& reply) {
    settle();
    notifyError(ui_, reply.error().value_or(""));
    // The stock is saved before the screen is checked, so the charge is recorded even when the
    // player has left.
    if (!session_.storeStock(reply.json())) return notifyError(ui_, "Could not create the game.");
    if (!screen.isAlive()) return;
    tell(updateBar);
    if (!reply.error()) startSoloRound();
  };
  net_.AsyncSigned(net_.server("users/solo_round"), session_.form(), onReply, {.raw = true, .onFailed = settle});
}

}  // namespace services
