/*
 * Covers the scene with a shade and a picture that shows a round's score and four statistics. With
 * a reply it adds experience, leaderboards and a box for earned currency. The constructor lays out
 * the picture at once, while the experience count and the box go on by timers. Parts of the
 * picture use its own coordinates and shrink with it; the shade, the box and the level-up effects
 * are children of the overlay and keep to the screen's.
 */
#include "modals/finished_round_modal.h"

#include <fmt/core.h>

#include "effects/flash.h"
#include "effects/text_effect.h"
#include "modals/experience_count.h"
#include "services/services.h"
#include "ui/animations.h"
#include "ui/button.h"
#include "ui/experience_track.h"
#include "ui/leaderboards.h"
#include "ui/shade.h"

namespace uix {
namespace {

using Reply = std::optional<services::TurnReply>;

constexpr Size kPicture{320, 512};
constexpr float kMiddle = kPicture.width / 2;
// The picture without its clear margins.
constexpr float kPaintedHeight = 496;
constexpr Color kLight{230, 156, 107};

// Results equal to either limit count as "meh".
std::string_view moodOf(int result) {
  if (result > gameconfig::moodhigh) return "awesome";
  return result >= gameconfig::moodlow ? "meh" : "bad";
}

ShadowText::Options heading(std::string text, float size, Point position, float shrinkToWidth = 0) {
  return {.string = std::move(text),
          .font = core::bold,
          .fontSize = size,
          .textColor = kGold,
          .shrinkToWidth = shrinkToWidth,
          .position = position};
}

// Counts the round's experience up on the bar.
class ExperienceGain : public ExperienceTrack {
 public:
  using LevelUp = std::function<void(const core::ExperienceLevel&)>;

  ExperienceGain(Group& parent, const Context& ui, const ExperienceCount& count, LevelUp onLevelUp)
      : ExperienceTrack(parent, ui, {count.shown(), "round_bar_bg.png", {kMiddle, 357.5}}),
        audio_(ui.audio),
        count_(count),
        onLevelUp_(std::move(onLevelUp)) {
    refill();
    // With nothing earned, the bar is filled but the looping sound must not start, as no step
    // would come to stop it.
    if (count_.isDone()) return;
    audio_.PlaySFX(core::Sound::SCORE_LOOP, {.loop = true, .unique = true});
    step();
  }

 private:
  // The bar aims for the total's share straight away while the number climbs in steps. After a
  // level is passed it starts again from 0, measured against the new levels.
  void refill() { fill(0, experienceShare(count_.total(), count_.levels())); }

  // Calls itself every 20 ms until the total is shown. A gain of 200 climbs by 2 and takes 100
  // steps, about 2 seconds; a gain below 150 climbs by 1.
  void step() {
    // By now levels() belong to the total, so a gain that crosses two levels at once reports the
    // one finally reached.
    if (count_.step()) {
      refill();
      onLevelUp_(count_.levels().currentlevel);
    }
    show(count_.shown(), count_.levels());
    if (count_.isDone()) {
      audio_.StopAllSFX();
    } else {
      after(20ms, [this] { step(); });
    }
  }

  core::AudioManager& audio_;
  // A copy, because it is stepped here and the count passed in is a temporary of the modal's
  // constructor.
  ExperienceCount count_;
  LevelUp onLevelUp_;
};

class FinishedRoundModal : public engine::Group {
 public:
  FinishedRoundModal(Group& parent, const DialogContext& context, const Reply& reply, const game::RoundScores& board)
      : Group(parent), context_(context), ui_(context.ui), picture_(add<Group>()) {
    // The picture's group exists already from the initialiser list, so the shade has to be sent
    // behind it.
    newShade(ui_, *this, 0.8F).toBack();
    // Takes the last round in the reply, or the local result when there is no reply or it holds no
    // rounds. This refers into the caller's data, so callbacks that run later must not capture it.
    const core::RoundResult& round =
        reply && !reply->game.my_rounds.empty() ? reply->game.my_rounds.back() : board.result;
    addPicture(reply ? moodOf(round.result) : "practice");
    addResult(round);
    if (reply) {
      addExperience({reply->experience, round.result});
      addLeaderboards(*reply);
      const int earned = board.usage.brambits_earned;
      // The number is captured by value, since the board need not exist any more when the timer
      // fires.
      if (earned > 0) after(1500ms, [this, earned] { addCurrencyBox(earned); });
    }
    addCloseButton(reply);
  }

 private:
  // On a short screen it shrinks until it clears the status bar.
  void addPicture(std::string_view mood) {
    const core::Device& device = ui_.device;
    const float top = device.screenT + device.statusBarHeight;
    // On a screen from 0 to 480 with a status bar of 20, the scale is 460 / 496, about 0.93. Half
    // the painted height is then 230, so the centre moves from 240 down to 250 and the picture
    // spans 20 to 480.
    const float fit = std::min(1.0F, (device.screenB - top) / kPaintedHeight);
    picture_.add<engine::Image>(ui_.image(fmt::format("round_{}.png", mood))).anchor = kTopLeft;
    picture_.setScale(fit);
    picture_.place(kCenter, {device.centerX, std::max(device.centerY, top + fit * kPaintedHeight / 2)});
    newBlinkingEyes(ui_, picture_, {kMiddle, 104}, 1.2F);
  }

  void addResult(const core::RoundResult& round) {
    picture_.add<ShadowText>({.string = "Round Score:", .font = core::bold, .position = {kMiddle, 240}});
    picture_.add<ShadowText>(heading(std::to_string(round.result), 28, {kMiddle, 269}, 130));
    addStatistic(0, "Tiles removed:", std::to_string(round.removed));
    addStatistic(1, "Chain reactions:", std::to_string(round.chains));
    addStatistic(2, "Links made:", std::to_string(round.connections));
    addStatistic(3, "Time spent:", round.time_used);
  }

  void addStatistic(int column, std::string label, std::string value) {
    // The four columns lie at 53.5, 124.5, 195.5 and 266.5, evenly about the picture's middle at
    // 160.
    const float x = 53.5F + 71.0F * static_cast<float>(column);
    picture_.add<WrappedText>({.string = std::move(label),
                               .limit = 10,
                               .font = core::bold,
                               .fontSize = 10,
                               .align = engine::Align::Center,
                               .textColor = kLight,
                               .position = {x, 297}});
    picture_.add<ShadowText>(heading(std::move(value), 14, {x, 330}, 64));
  }

  void addExperience(const ExperienceCount& count) {
    // The effects are added to the overlay and not to the picture, so its scale does not touch
    // them.
    picture_.add<ExperienceGain>(ui_, count, [this](const core::ExperienceLevel& level) {
      context_.services.achievements.UnlockSpecific(level.id);
      effects::newFlash(*this, {.position = ui_.device.center() + Point{0, 100}, .isShort = true});
      effects::newTextEffect(*this, {.text = "LEVEL UP", .position = ui_.device.center()});
    });
  }

  void addLeaderboards(const services::TurnReply& reply) {
    newLeaderboards(ui_, picture_,
                    {.scoreTitle = "Round Score Leaderboard",
                     .scores = reply.blr,
                     .experience = reply.ble,
                     .rowHeight = 14,
                     .lightColor = kLight,
                     .nameColor = {182, 119, 79},
                     .weeklyColor = kLight,
                     .position = {kMiddle, 377}});
    newLeaderboardReset(ui_, picture_,
                        {.bl_reset = reply.bl_reset.value_or(""), .color = kLight, .position = {kMiddle, 477}});
  }

  void addCurrencyBox(int earned) {
    auto& box = add<Group>();
    box.add<engine::Image>(ui_.image("brambits_earned_box.png"));
    // Placed while it holds just its background at full size, before the texts could widen it and
    // before the scale drops to 0 for the bounce.
    box.place(kTopLeft, {ui_.device.screenL + 4, ui_.device.screenT + ui_.device.statusBarHeight + 4});
    box.add<ShadowText>({.string = "Brambits earned", .font = core::bold, .fontSize = 11, .position = {0, -12}});
    newCoin(ui_, box, {.offTime = ui_.platform.random.between(1000ms, 3000ms), .position = {-17, 8}});
    box.add<ShadowText>(heading(std::to_string(earned), 22, {14, 8}, 36));
    ui_.audio.PlaySFX(core::Sound::BRAMBITS_EARNED);
    box.setScale(0);
    box.transition({.time = 700ms, .ease = engine::Ease::OutBounce, .scale = 1});
  }

  // Leaving the scene ends the count, its sound and the box's timer.
  void addCloseButton(const Reply& reply) {
    // The reply is reduced to two flags here, because the button may be pressed long after the
    // constructor's arguments are gone. A winner marks the game as over before the scene changes.
    // A round with a reply leads back to the match, a solo one to the games.
    const auto close = [this, online = reply.has_value(), decided = reply && reply->game.winner] {
      if (decided) ui_.state.gameover = true;
      context_.scenes.gotoScene(online ? core::scene::kMatch : core::scene::kGames);
    };
    picture_.add<Button>({.images = buttonFrames(ui_, "header/close_btn"),
                          .width = 60,
                          .height = 60,
                          .scale = 0.7F,
                          .position = {294, 40},
                          .onRelease = withTapSound(ui_, close)});
  }

  const DialogContext& context_;
  const Context& ui_;
  Group& picture_;
};

}  // namespace

engine::Group& newFinishedRoundModal(const DialogContext& context, engine::Group& parent, const Reply& reply,
                                     const game::RoundScores& board) {
  return parent.add<FinishedRoundModal>(context, reply, board);
}

}  // namespace uix
