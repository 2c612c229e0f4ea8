/*
 * Keeps three lists of ids: what the game network has, what this run unlocked and what the server
 * holds. `sync` works out what is due from the experience, the run's list and the server's reply,
 * and unlocks what the network's list lacks. `GetStoredUnlocks` goes the other way, giving the
 * server the stored ids that its list lacks. No unlock or score goes to the network until
 * `signedIn_` is set.
 */
#include "services/achievements.h"

#include <algorithm>

#include "base/ranges.h"
#include "core/levels.h"
#include "core/record_json.h"
#include "core/translations.h"
#include "platform/game_network.h"
#include "services/notices.h"

namespace services {
namespace {

using Ids = std::vector<std::string>;

// A little under four hours: 3 hours, 53 minutes and 19 seconds.
constexpr auto kSyncSpacing = 13999s;

void addOnce(Ids& ids, std::string_view id) {
  if (!base::contains(ids, id)) ids.emplace_back(id);
}

// Earned by launching and by playing on, whoever is signed in, so they outlast a sign-out.
bool belongsToTheRun(std::string_view id) {
  return id == achievement::kRelentless || id == achievement::kTimeWhat;
}

// The first level is nobody's achievement.
Ids levelsReached(int experience) {
  Ids ids;
  for (const auto& level : std::span(core::kLevels).subspan(1)) {
    // Experience equal to the threshold is enough to reach the level.
    if (level.experience <= experience) ids.emplace_back(level.id);
  }
  return ids;
}

}  // namespace

// An unlock may come on any screen, in the middle of a round or over its result, so its banner takes the place that
// every screen leaves to the status bar.
Achievements::Achievements(const uix::Context& ui, Session& session, Net& net) : ui_(ui), session_(session), net_(net) {
  ui_.platform.gameNetwork.setBannerArea(ui_.device.statusBar());
}

void Achievements::Init() {
  const auto onLoaded = lifetime_.guard([this](std::optional<Ids> unlocked) {
    // The list goes in before the sync is tried, because `sync` skips what it holds. When none
    // comes, the old list stays.
    if (unlocked) networkList_ = std::move(*unlocked);
    Unlock(false);
  });
  ui_.platform.gameNetwork.init("gamecenter", lifetime_.guard([this, onLoaded](bool signedIn) {
    signedIn_ = signedIn;
    if (signedIn) ui_.platform.gameNetwork.loadAchievements(onLoaded);
  }));
  // A reply without a list says that the server holds none.
  requestStatistics(
      [this](const ServerReply& reply) { serverList_ = base::asTexts(reply["achievements"]).value_or(Ids()); });
}

void Achievements::Unlock(bool force) {
  const Timestamp now = ui_.platform.clock.now();
  if (!force && now - ui_.settings.gamecenterchecked <= kSyncSpacing) return;
  if (!signedIn_) return;
  // Set only past both checks, so a call turned away for want of a sign-in does not delay the next
  // one. The settings are written, so the spacing holds across launches.
  ui_.settings.gamecenterchecked = now;
  ui_.settings.autogamecenter = 1;
  ui_.settings.write();
  requestStatistics([this](const ServerReply& reply) { sync(reply); });
}

void Achievements::requestStatistics(std::function<void(const ServerReply&)> onStatistics) {
  if (!session_.isSignedIn()) return;
  net_.RequestSigned(net_.server("statistics"), session_.form(),
                     [onStatistics = std::move(onStatistics)](const ServerReply& reply) {
                       // Undecoded replies and errors are dropped here, so the handlers can read
                       // the fields without checking for them.
                       if (reply.isDecoded() && !reply.error()) onStatistics(reply);
                     });
}

void Achievements::sync(const ServerReply& statistics) {
  const auto experience = core::countAt(statistics.json(), "experience");
  if (experience) PostScore(*experience, Leaderboard::Experience);

  Ids due = levelsReached(experience.value_or(0));
  // Runs before the other ids join `due`, so only levels are stored here; ids that come from the
  // server are not stored to be reported back to it.
  for (const std::string& id : due) {
    if (!base::contains(networkList_, id)) StoreUnlock(id);
  }
  for (const std::string& id : storedUnlocks_) addOnce(due, id);
  for (const std::string& id : base::asTexts(statistics["achievements"]).value_or(Ids())) addOnce(due, id);
  for (const std::string& id : due) unlockOnNetwork(id);
}

void Achievements::unlockOnNetwork(const std::string& id) {
  if (!signedIn_ || base::contains(networkList_, id)) return;
  // The id joins the list in the callback, not on asking; until then another call for it asks
  // again.
  ui_.platform.gameNetwork.unlockAchievement(id, lifetime_.guard([this, id] { addOnce(networkList_, id); }));
}

void Achievements::UnlockSpecific(std::string_view id) {
  unlockOnNetwork(std::string(id));
  StoreUnlock(id);
}

void Achievements::StoreUnlock(std::string_view id) {
  addOnce(storedUnlocks_, id);
}

void Achievements::PostScore(int value, Leaderboard kind) {
  if (signedIn_) ui_.platform.gameNetwork.setHighScore(kind == Leaderboard::Round ? "grp.BLR1" : "grp.BLE1", value);
}

void Achievements::Show() {
  if (signedIn_) return ui_.platform.gameNetwork.showLeaderboards("Week");
  showNotice(ui_, {"alert.gamecenter_offline_title", core::t("alert.gamecenter_offline_message"), "btn.ok"});
}

std::string Achievements::GetStoredUnlocks(int experience) {
  for (const std::string& id : levelsReached(experience)) StoreUnlock(id);
  std::string text;
  for (const std::string& id : storedUnlocks_) {
    // With a, b and c stored and b on the server's list, the text is "a,c,", with a comma after
    // the last id too. Nothing is removed from the store, so an id is repeated until `serverList_`
    // holds it.
    if (!base::contains(serverList_, id)) text += id + ',';
  }
  return text;
}

std::vector<AchievementDef> Achievements::GetAchievementData(const Ids& earnedIds, bool includeStored) const {
  auto rows = achievementTable();
  for (AchievementDef& row : rows) {
    row.earned = base::contains(earnedIds, row.id) || (includeStored && base::contains(storedUnlocks_, row.id));
  }
  // Has to follow the marking above, since `earned` decides whether a hidden row stays.
  std::erase_if(rows, [](const AchievementDef& row) { return row.hidden && !row.earned; });
  // `std::greater` puts true before false, and the stable sort keeps the table's order within each
  // half.
  std::ranges::stable_sort(rows, std::greater(), &AchievementDef::earned);
  return rows;
}

void Achievements::forgetUser() {
  // `networkList_` is left alone: it comes from the game network's own sign-in, not from the
  // session.
  std::erase_if(storedUnlocks_, [](const std::string& id) { return !belongsToTheRun(id); });
  serverList_.clear();
}

}  // namespace services
