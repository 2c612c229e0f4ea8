/*
 * Shows a player's statistics in a window. statsFactory first settles whether the player may be
 * seen, then asks the server; the reply goes to newStatsModal, which fills the body from top to
 * bottom with player and level, experience, leaderboards and achievements. The sections share no
 * state: each takes what it needs from the reply and places itself by fixed coordinates.
 */
#include "modals/stats_modal.h"

#include "core/translations.h"
#include "core/utils.h"
#include "engine/table_view.h"
#include "modals/avatar.h"
#include "modals/exp_bar.h"
#include "modals/modal_window.h"
#include "modals/upgrade_alert.h"
#include "services/notices.h"
#include "services/services.h"
#include "ui/experience_track.h"
#include "ui/leaderboards.h"
#include "ui/style.h"

namespace uix {
namespace {

using services::AchievementDef;
using services::StatisticsReply;

constexpr Rect kBody = ModalWindow::kBody;
constexpr float kMiddle = ModalWindow::kMiddle;
constexpr float kPlayerY = 36;
constexpr Size kList{308, 136};
constexpr Size kAchievement{278, 41.5};

void addPlayer(const DialogContext& context, engine::Group& body, const StatisticsReply& data) {
  newAvatar(context, body, data.user_id, {38, kPlayerY});
  // Sixteen wide letters can still be too long, so the text also shrinks to 118 points and ends by
  // 70 + 118 = 188, left of the level's name at 222.
  body.add<ShadowText>({.string = core::Utils::Shorten(data.user_name, 16),
                        .font = core::bold,
                        .fontSize = 14,
                        .shrinkToWidth = 118,
                        .anchor = kLeft,
                        .position = {70, kPlayerY}});
}

void addLevel(const Context& ui, engine::Group& body, const core::ExperienceLevel& level) {
  // Names longer than 16 characters get tighter lines, 1.1 in place of 1.3, so that more lines
  // take up less height.
  body.add<WrappedText>({.string = std::string(level.name),
                         .limit = 8,
                         .font = core::bold,
                         .lineHeight = level.name.size() <= 16 ? 1.3F : 1.1F,
                         .align = engine::Align::Center,
                         .textColor = kGold})
      .place(kCenter, {222, kPlayerY});
  auto& badge = body.add<engine::Image>(ui.sheetAchievements.frame("achievements/" + std::string(level.id)));
  badge.setScale(0.857F);
  badge.position = {271, kPlayerY};
}

void addExperience(const Context& ui, engine::Group& body, int experience) {
  // The level's name, its badge and the bar's share all come from this one lookup, so they cannot
  // disagree.
  const core::ExperienceData levels = core::GetExperienceData(experience);
  addLevel(ui, body, levels.currentlevel);
  addExpBarLabel(body, {kMiddle, 67});
  body.add<ExperienceTrack>(ui, ExperienceTrack::Options{.experience = experience, .position = {kMiddle, 85}})
      .fill(0, experienceShare(experience, levels));
}

void addLeaderboards(const Context& ui, engine::Group& body, const StatisticsReply& data) {
  newLeaderboards(ui, body,
                  {.scoreTitle = "Game Score Leaderboard",
                   .scores = data.blg,
                   .experience = data.ble,
                   .width = 282,
                   .lightColor = {255, 237, 168},
                   .nameColor = {253, 198, 107},
                   .position = {kMiddle, 108.5}});
  // A reply without a reset time shows a dash.
  newLeaderboardReset(ui, body, {.bl_reset = data.bl_reset.value_or("-"), .color = kInk, .position = {kMiddle, 209}});
}

void renderAchievement(const Context& ui, engine::Group& view, const AchievementDef& achievement) {
  const Rect plank = Rect::around({kList.width / 2, 0}, kAchievement, kTop);
  constexpr float kLine = 19;
  // Faded straight onto the light paper, a row could not be read.
  auto& socket = view.add<engine::Image>(ui.frame("modals/row_btn"), kAchievement);
  // The socket stays outside the row group, so the group's alpha does not fade it.
  socket.position = plank.center();
  socket.tint = Color::grey(70);

  auto& row = view.add<engine::Group>();
  row.alpha = achievement.earned ? 1 : 0.4F;
  row.add<engine::Image>(ui.frame("modals/row_btn"), kAchievement).position = plank.center();
  row.add<engine::Image>(ui.sheetAchievements.frame("achievements/" + std::string(achievement.id)), Size{30, 30})
      .position = {plank.x + 21, kLine};

  // One set of options serves both texts. The title is added first, at y = 14; then only string,
  // size, colour and y change for the description at 27, which keeps the font, left edge and
  // width.
  ShadowText::Options text{.string = std::string(achievement.title),
                           .font = core::bold,
                           .fontSize = 13.5,
                           .shrinkToWidth = plank.width - 50,
                           .anchor = kLeft,
                           .position = {plank.x + 42, kLine - 5}};
  row.add<ShadowText>(text);
  text.string = achievement.description;
  text.fontSize = 7.5;
  text.textColor = kCaption;
  text.position.y = kLine + 8;
  row.add<ShadowText>(text);
}

void addAchievements(const DialogContext& context, engine::Group& body, const StatisticsReply& data) {
  constexpr float kOverlap = 2;
  const bool isOwn = data.user_id == context.services.session.user().id;
  std::vector<engine::TableView::Row> rows{{.height = 10}};
  for (const AchievementDef& achievement : context.services.achievements.GetAchievementData(data.achievements, isOwn)) {
    // Each row is 41.5 - 2 = 39.5 high, less than its plank, so neighbours overlap by 2. The
    // achievement is captured by value because the row may be drawn long after this loop; ui is
    // captured by reference and must outlive the list.
    rows.push_back({kAchievement.height - kOverlap,
                    [&ui = context.ui, achievement](engine::Group& row) { renderAchievement(ui, row, achievement); }});
  }
  rows.push_back({.height = 10});

  body.add<engine::Image>(context.ui.frame("modals/divider")).position = {kMiddle, 229};
  body.add<engine::Text>(
      {.string = "Achievements", .font = {core::bold, 20}, .color = kInk, .position = {kMiddle, 248}});
  auto& list = body.add<engine::TableView>(kList);
  list.place(kBottom, kBody.at(kBottom));
  list.setRows(std::move(rows));
}

void newStatsModal(const DialogContext& context, engine::Group& parent, const StatisticsReply& data, Action callback) {
  engine::Group& body = newModal(context.modals, parent, {core::t("title.statistics"), std::move(callback)}).content();
  // Added first, so that the sections lie over the picture.
  body.add<engine::Image>(context.ui.image("exp_n_stats.png")).anchor = kTopLeft;
  addPlayer(context, body, data);
  addExperience(context.ui, body, data.experience);
  addLeaderboards(context.ui, body, data);
  addAchievements(context, body, data);
}

}  // namespace

void statsFactory(const DialogContext& context, engine::Group& parent, const std::string& userId,
                  std::function<void()> onClose) {
  if (!context.ui.config.is_premium && userId != context.services.session.user().id) {
    // Turned on before the alert, whose answer turns it off again. No request is sent on this
    // path, and onClose is not called.
    services::setIndicator(context.ui, true);
    return showUpgradeAlert(context.ui);
  }
  // context is held by reference until the reply comes, so it must outlive the request; onClose is
  // moved in and kept.
  context.services.players.statistics(
      userId, parent.guard([&context, &parent, onClose = std::move(onClose)](const StatisticsReply& data) {
        newStatsModal(context, parent, data, onClose);
      }));
}

}  // namespace uix
