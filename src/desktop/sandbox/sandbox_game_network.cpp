/*
 * Keeps one player's achievements and scores in memory and in a JSON file, which the constructor
 * reads and save() writes anew as a whole. A new achievement also puts its title in banners_,
 * whose front is the banner on show, or the one that waits for setBannerArea(). Each banner starts
 * the next as it leaves, so they never overlap. The leaderboard dialog is filled from the same
 * achievements and boards.
 */
#include "desktop/sandbox/sandbox_game_network.h"

#include "base/ranges.h"
#include "desktop/sandbox/record_file.h"

namespace desktop {
namespace {

// What a real network would have been told when the game was registered with it.
constexpr std::pair<const char*, const char*> kLeaderboards[] = {{"grp.BLR1", "Best round"},
                                                                 {"grp.BLE1", "Experience"}};

constexpr float kBannerWidth = 300;
constexpr float kPlateShadow = 2;
constexpr float kInset = 10;
constexpr Duration kSlide = 220ms;
constexpr Duration kBannerStay = 2s;

// One line, as tall as the area that the game gives: that is the height of a status bar.
void addBanner(engine::Group& banner, const std::string& title, Size size) {
  // The banner's origin is the middle of its top edge, which lets showFirstBanner() place it by
  // one point. The plate ends short of the area by the height of its shadow.
  const Rect plate{-size.width / 2, 0, size.width, size.height - kPlateShadow};
  addPlate(banner, plate, kDeep, plate.height / 2);
  const auto& caption = banner.add<engine::Text>({.string = "SANDBOX  ·  Achievement unlocked",
                                                  .font = strongFont(9),
                                                  .color = kGold.top,
                                                  .anchor = kLeft,
                                                  .position = {plate.x + kInset, plate.center().y}});
  const float left = caption.bounds().right() + kInset;
  addEmbossed(banner, title, 12, {left, plate.y, plate.right() - kInset - left, plate.height});
}

void addTableRow(engine::Group& body, const std::array<std::string, 3>& cells, platform::Font font, Color color) {
  constexpr float kColumn = 76;
  // Asked once, before any cell is added, so that the three cells share a line; the rule below
  // them asks again, and so clears the tallest.
  const float y = below(body, 7);
  const auto addCell = [&](const std::string& text, Anchor anchor, float x, float width) {
    body.add<engine::Text>(
        {.string = text, .font = font, .color = color, .shrinkToWidth = width, .anchor = anchor, .position = {x, y}});
  };
  // The numbers are aligned at their right ends, one column apart, and shrink at 70 wide so that 6
  // stay free between them. The name has all that the two columns leave.
  addCell(cells[0], kTopLeft, 0, Dialog::kBodyWidth - 2 * kColumn);
  addCell(cells[1], kTopRight, Dialog::kBodyWidth - kColumn, kColumn - 6);
  addCell(cells[2], kTopRight, Dialog::kBodyWidth, kColumn - 6);
  body.add<engine::Rectangle>(Rect{0, below(body, 6), Dialog::kBodyWidth, 1}, kRule);
}

}  // namespace

SandboxGameNetwork::SandboxGameNetwork(Overlay& overlay, const platform::Clock& clock,
                                       const std::filesystem::path& folder, TitleOf titleOf)
    : overlay_(overlay), clock_(clock), file_(folder / "game-network.json"), titleOf_(std::move(titleOf)) {
  // Members that are absent or of another type count as no achievements or as 0, so a partly
  // filled record still loads.
  const base::Json record = readRecord(file_);
  achievements_ = base::asTexts(base::memberOf(record, "achievements")).value_or(std::vector<std::string>());
  for (const auto& [id, board] : base::memberOf(record, "leaderboards").items()) {
    boards_[id] = {.best = base::integerAt(board, "best").value_or(0),
                   .week = base::integerAt(board, "week").value_or(0),
                   .bestOfWeek = base::integerAt(board, "best_of_week").value_or(0)};
  }
}

void SandboxGameNetwork::init(const std::string& /*provider*/, std::function<void(bool signedIn)> onAnswer) {
  overlay_.later([onAnswer] { onAnswer(true); });
}

void SandboxGameNetwork::loadAchievements(std::function<void(std::optional<std::vector<std::string>>)> onLoaded) {
  // The list is read when the answer is given, so it includes what was unlocked since the call.
  overlay_.later([this, onLoaded] { onLoaded(achievements_); });
}

void SandboxGameNetwork::unlockAchievement(const std::string& id, std::function<void()> onUnlocked) {
  if (!base::contains(achievements_, id)) {
    achievements_.push_back(id);
    // An achievement that cannot be saved is taken back, with no banner and no answer, so that a
    // later call can try it again. One that is already held skips all this and is just confirmed.
    if (!save()) return achievements_.pop_back();
    banners_.push_back(titleOf_(id));
    // With more than one in the queue, a banner is already on show or waiting for its area, and
    // this one gets its turn after it.
    if (banners_.size() == 1) showFirstBanner();
  }
  if (onUnlocked) overlay_.later(std::move(onUnlocked));
}

void SandboxGameNetwork::setBannerArea(Rect area) {
  const bool wasWaiting = !bannerArea_;
  bannerArea_ = area;
  // Only the first area starts the queue. A later one is used from the next banner on, as the one
  // on show already has its places.
  if (wasWaiting && !banners_.empty()) showFirstBanner();
}

void SandboxGameNetwork::setHighScore(const std::string& leaderboard, std::int64_t value) {
  Board& board = boards_[leaderboard];
  const bool isSameWeek = board.week == thisWeek();
  // A score counts if it beats this week's best, or is the first of the week, however low. With
  // 900 as the best of all and 500 as this week's, 700 leaves the 900 and makes the week's 700;
  // next week even 100 is stored.
  if (isSameWeek && value <= board.bestOfWeek) return;
  board = {.best = std::max(board.best, value), .week = thisWeek(), .bestOfWeek = value};
  save();
}

void SandboxGameNetwork::showLeaderboards(const std::string& /*timeScope*/) {
  overlay_.open({.title = "Leaderboards",
                 .sandboxNote = "Only the scores made on this computer",
                 .fill = [this](Dialog&, engine::Group& body) { addLeaderboards(body); },
                 .choices = {{"Done"}}});
}

// Weeks begin on Monday, as the server's do; the epoch was a Thursday.
std::int64_t SandboxGameNetwork::thisWeek() const {
  // Three days more move the change of week from Thursday to Monday. Sunday, 4 January 1970, is
  // day 3 and becomes 6, still week 0; Monday is day 4 and becomes 7, which starts week 1.
  return std::chrono::floor<std::chrono::weeks>(clock_.now() + std::chrono::days(3)).time_since_epoch().count();
}

// It drops in from just above its area, and takes no touch, so that what lies under it can still be tapped.
void SandboxGameNetwork::showFirstBanner() {
  // The title stays in the queue until setBannerArea() calls again.
  if (!bannerArea_) return;
  const Rect area = *bannerArea_;
  auto& banner = overlay_.layer(Overlay::Layer::Banners).add<engine::Group>();
  addBanner(banner, banners_.front(), {std::min(kBannerWidth, area.width - 2 * kInset), area.height});
  const Point shown = area.at(kTop);
  const Point hidden = shown - Point{0, area.height};
  banner.position = hidden;
  banner.transition({.time = kSlide, .ease = engine::Ease::OutQuad, .position = shown});
  // Both delays count from now, so this one includes the way in: the banner arrives at 220 ms,
  // stays until 2220 ms and is gone at 2440 ms.
  banner.transition({.time = kSlide, .delay = kSlide + kBannerStay, .position = hidden, .onComplete = [this, &banner] {
                       banner.remove();
                       // The title leaves the queue only now, since unlockAchievement() takes a
                       // queue that is not empty for a banner under way.
                       banners_.pop_front();
                       if (!banners_.empty()) showFirstBanner();
                     }});
}

void SandboxGameNetwork::addLeaderboards(engine::Group& body) const {
  addTableRow(body, {"", "This week", "All time"}, strongFont(12), kFaintInk);
  for (const auto& [id, name] : kLeaderboards) {
    const auto board = boards_.find(id);
    const bool hasScore = board != boards_.end();
    // A stored week that is over is not cleared by anything until the next score, so its best must
    // be hidden here.
    const bool isFresh = hasScore && board->second.week == thisWeek();
    addTableRow(body,
                {name, isFresh ? std::to_string(board->second.bestOfWeek) : "–",
                 hasScore ? std::to_string(board->second.best) : "–"},
                strongFont(17), kInk);
  }
  addTableRow(body, {"Achievements", "", std::to_string(achievements_.size())}, strongFont(17), kInk);
}

bool SandboxGameNetwork::save() const {
  // Made an object from the start, as a Json without a value is null and would be written so when
  // there are no boards.
  base::Json boards = base::Json::object();
  for (const auto& [id, board] : boards_) {
    boards[id] = {{"best", board.best}, {"week", board.week}, {"best_of_week", board.bestOfWeek}};
  }
  return base::writeJsonFile(file_, {{"achievements", achievements_}, {"leaderboards", boards}});
}

}  // namespace desktop
