#include "screens/round/round_scene.h"

#include <utility>

#include "modals/finished_round_modal.h"
#include "services/notices.h"
#include "services/services.h"

namespace screens {

void RoundScene::createScene() {
  game_ = ui_.state.current_game.value_or(core::GameRecord());
  std::vector<game::Placement> tiles = game::placementsOf(game_.tiles, game_.roundToPlay());
  if (tiles.empty()) return;
  round_ = &add<Round>({
      .ui = ui_,
      .offlineGame = services_.offlineGame,
      .number = game_.roundToPlay(),
      .tiles = std::move(tiles),
      .stock = game_.practice_mode ? std::nullopt : std::optional(services_.session.user().inventory),
      .StoreUnlock = [this](std::string_view id) { services_.achievements.StoreUnlock(id); },
      .onEnded = [this](const game::RoundScores& scores) { postRoundToServer(scores); },
  });
}

void RoundScene::enterScene() {
  ui_.state.move_back = guard([this] { goBack(); });
  if (!round_) return leaveWithError(services::generalFailure());

  if (ui_.settings.lowfx == 1) bg_.disable();
  // The channel itself marks a match whose chat has news, and nothing else matters during a round.
  services_.live.connectLiveChannel({.onMessage = [](const services::ChannelMessage&) {}});
  ui_.state.global_resume = guard([this] { round_->resume(); });
  eachFrame([this](Duration) { round_->enterFrame(); });
  ui_.audio.PlayMusic(music());
  services_.ads.hideBannerAd();
}

void RoundScene::exitScene() {
  if (ui_.settings.lowfx == 1) bg_.enable();
  ui_.audio.StopAllSFX();
  ui_.audio.PauseMusic();
  Screen::exitScene();
}

core::Sound RoundScene::music() const {
  switch (game_.practice_mode ? ui_.platform.random.between(1, 3) : std::ssize(game_.my_rounds) + 1) {
    case 2: return core::Sound::MUSIC_2;
    case 3: return core::Sound::MUSIC_3;
    default: return core::Sound::MUSIC_1;
  }
}

// While one turn is on its way the service sends no second, so a quit posts again only after the player gave up on it.
void RoundScene::postRoundToServer(const game::RoundScores& scores) {
  if (concluded_) return;
  if (game_.practice_mode) return newRoundEndedModal(std::nullopt, scores);
  const auto accepted = [this, scores](const services::TurnReply& reply) {
    ui_.state.current_game = reply.game;
    newRoundEndedModal(reply, scores);
  };
  const auto refused = [this](const std::string& message) { leaveWithError(message); };
  services_.matches.postTurn(game_, scores.result, scores.usage, {guard(accepted), guard(refused)});
}

void RoundScene::newRoundEndedModal(const std::optional<services::TurnReply>& reply, const game::RoundScores& scores) {
  concluded_ = true;
  engine::Group& overlay = uix::newFinishedRoundModal(context_, *this, reply, scores);
  overlay.alpha = 0;
  overlay.transition({.time = 500ms, .alpha = 1});
}

void RoundScene::leaveWithError(std::string message) {
  concluded_ = true;
  ui_.platform.native.showAlert({"Error", std::move(message), {"OK"}},
                                guard([this](platform::AlertAnswer) { leave(); }));
}

// A round that is still being played is quit as the quit button quits it. Once its end has been set off, the way out
// must not hang on the turn: one that never reached the server is ended later from the match screen.
void RoundScene::goBack() {
  if (round_ && !round_->isOver()) return round_->askToQuit();
  leave();
}

void RoundScene::leave() {
  context_.scenes.gotoScene(core::scene::kGames);
}

}  // namespace screens
