/*
 * Draws the result of an ended match: a row for each round, a line of totals, and buttons to
 * invite the opponent again or to post the outcome. update clears the results group and draws it
 * anew from the current game, while the background and the buttons are made once and stay. The
 * rematch button takes its state from the database, both on update and after a challenge has been
 * answered.
 */
#include "screens/match/end_game_view.h"

#include <fmt/core.h>

#include "core/translations.h"
#include "screens/match/round_parts.h"
#include "screens/share_post.h"
#include "services/notices.h"
#include "services/services.h"
#include "ui/style.h"

namespace screens {
namespace {

constexpr float kMiddle = 140.5;
// Around the middle of 140.5 this puts the three buttons at 51.5, 140.5 and 229.5.
constexpr float kButtonPitch = 89;
constexpr float kDimmed = 0.5;

}  // namespace

// The fields are initialised in the order the class declares them. `context_` has to come first
// because the helpers that make the other fields use it, and the background comes before the
// buttons so that it is the first child.
EndGameView::EndGameView(Group& parent, const Context& context)
    : Group(parent),
      context_(context),
      results_(addBackground()),
      rematchBtn_(addButton("score/reinvite_btn", "REINVITE", kMiddle - kButtonPitch, [this] { reinvite(); })),
      facebookBtn_(addButton("score/social_btn", "Facebook", kMiddle, [this] { postToFeed(); })),
      twitterBtn_(addButton("score/social_btn", "Twitter", kMiddle + kButtonPitch, [this] { postToMicroBlog(); })) {}

void EndGameView::update() {
  // The loop below reads every round up to kRounds on both sides, so it works on the result of
  // withAllRounds and not on the game record itself.
  const core::GameRecord match = withAllRounds(game());
  results_.removeChildren();
  for (int round = 1; round <= core::GameRecord::kRounds; ++round) {
    drawRound(round, match.my_rounds[round - 1], match.opponent_rounds[round - 1]);
  }
  drawTotals(sumOf(match.my_rounds), sumOf(match.opponent_rounds));
  updateRematchButton();
}

const core::UserRecord& EndGameView::user() const {
  return context_.services.session.user();
}

std::string EndGameView::outcomeWord() const {
  return game().winner == user().id ? "WON" : "played a game";
}

// The image must be the first child, since localBounds measures the view by it. The returned group
// is separate so that update can empty it without touching the image.
engine::Group& EndGameView::addBackground() {
  add<engine::Image>(context_.ui.image("end_game.png")).anchor = kTopLeft;
  return add<Group>();
}

uix::Button& EndGameView::addButton(std::string_view frame, const std::string& label, float x, uix::Action onRelease) {
  return add<uix::Button>({.images = uix::buttonFrames(context_.ui, frame),
                           .label = label,
                           .position = {x, 223},
                           .onRelease = uix::withTapSound(context_.ui, std::move(onRelease))});
}

void EndGameView::drawRound(int round, const core::RoundResult& player, const core::RoundResult& opponent) {
  auto& row = results_.add<Group>();
  // Rows are 49 apart: round 1 lies at 32, round 2 at 81.
  row.position = {kMiddle, 32 + 49 * static_cast<float>(round - 1)};
  const Rect box = row.add<engine::Image>(context_.ui.image("end_game_row.png")).bounds();
  newRoundCaption(row, round, {0, -0.5}).setScale(0.85F);

  // Can be empty, in which case neither score is marked as the winner's and no badge is added.
  const auto winner = winnerOf(player, opponent);
  const auto drawColumn = [&](const core::RoundResult& result, Side side, float x) {
    newRoundScore(row, std::to_string(result.result), winner == side, {x, -11.5}).setScale(0.72F);
    newRoundStatsBar(context_.ui, row, result, {x, 9}).setScale(0.85F);
  };
  drawColumn(player, Side::Player, -76);
  drawColumn(opponent, Side::Opponent, 76);
  if (winner) addWonBadge(context_.ui, row, box, *winner, 0.8F);
}

void EndGameView::drawTotals(const core::RoundResult& player, const core::RoundResult& opponent) {
  constexpr std::array kLabels{"Tiles removed", "Chain reactions", "Links made", "Time spent"};
  constexpr float kPitch = 65;
  const auto mine = statisticsOf(player);
  const auto theirs = statisticsOf(opponent);
  // Both lists of statistics must have an entry for each label, in the order of kLabels, because
  // one index reads all three.
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    // The 1.5 is half of the three gaps between four columns, which centres them at 43, 108, 173
    // and 238.
    const float x = kMiddle + kPitch * (static_cast<float>(i) - 1.5F);
    const auto addLine = [&](std::string text, float size, engine::Paint color, float y) {
      results_.add<uix::ShadowText>({.string = std::move(text),
                                     .font = core::bold,
                                     .fontSize = size,
                                     .textColor = color,
                                     .shrinkToWidth = kPitch - 4,
                                     .position = {x, y}});
    };
    addLine("TOTAL", 8, uix::kCaption, 166);
    addLine(kLabels[i], 9, kWhite, 177);
    addLine(mine[i] + " • " + theirs[i], 12, uix::kGold, 192);
  }
}

void EndGameView::reinvite() {
  services::setIndicator(context_.ui, true);
  // The answer itself is ignored, because updateRematchButton asks the database whether an
  // invitation now exists.
  context_.services.invitations.ChallengePlayer(game().opponent_id, guard([this](bool) { updateRematchButton(); }));
}

void EndGameView::updateRematchButton() {
  rematchBtn_.isDisabled = context_.services.db.HasInvited(user().id, game().opponent_id);
  rematchBtn_.alpha = rematchBtn_.isDisabled ? kDimmed : 1;
}

void EndGameView::postToFeed() {
  // Dimmed at once to show that the post is under way; full brightness returns only when it has
  // succeeded.
  facebookBtn_.alpha = kDimmed;
  const std::string description = fmt::format(R"(I {} against {}. Challenge me if you dare! My username is "{}".)",
                                              outcomeWord(), game().opponent_name, user().user_name);
  context_.services.face.FacePublishFeed(
      description, guard([this](bool success) {
        facebookBtn_.isDisabled = !success;
        if (!success) return;
        uix::newNotification(context_.ui, core::t("notification.facebook_message_posted"));
        context_.services.achievements.UnlockSpecific(services::achievement::kPromoter);
        facebookBtn_.alpha = 1;
      }));
}

void EndGameView::postToMicroBlog() {
  twitterBtn_.alpha = kDimmed;
  const std::string message =
      core::t("twitter.i_played_a_game",
              {{"me", user().user_name}, {"result", outcomeWord()}, {"opponent", game().opponent_name}});
  // The achievement is granted from the callback and not on the tap, and the guard drops the
  // callback if this view is gone by then.
  sharePost(context_, message, guard([this] {
              context_.services.achievements.UnlockSpecific(services::achievement::kPromoter);
              twitterBtn_.alpha = 1;
            }));
}

}  // namespace screens
