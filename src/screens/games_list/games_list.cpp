/*
 * Runs the home screen: it builds the list, tabs and bar, then keeps them in step with the cached
 * matches and invitations. Polls, live messages and the rows' own callbacks take the same path:
 * they mark part of `lists_` as stale, and redraw() hands the items of the current tab to the list
 * box. The current tab and the last badge counts live in the shared `ui_.state`, not in the
 * screen. createScene must come before the rest, since it sets the pointers that the handlers use.
 */
#include "screens/games_list/games_list.h"

#include <cmath>

#include "core/translations.h"
#include "modals/brambits_modal.h"
#include "screens/currency_bar.h"
#include "screens/games_list/menus.h"
#include "services/notices.h"
#include "services/services.h"
#include "ui/free_lives_banner.h"
#include "ui/header.h"

namespace screens {
namespace {

constexpr std::array<std::string_view, TabLists::kTabs> kTabKeys{"tab.your_turn", "tab.their_turn", "tab.finished",
                                                                 "tab.invitations"};

// Zero for premium, so that the list gets the ad's space.
float bannerHeight(const uix::Context& ui) {
  if (ui.config.is_premium) return 0;
  return ui.device.iPad ? 66 : 50;
}

// The height is rounded down to a multiple of 4, so 303 points of room give 300. The box hangs
// from `top`, which leaves the spare points below it.
Rect listArea(const uix::Context& ui) {
  constexpr float kAbove = 104;
  constexpr float kBelow = 70;
  const float top = ui.device.screenT + ui.device.statusBarHeight + kAbove;
  const float room = ui.device.screenB - bannerHeight(ui) - kBelow - top;
  return Rect::around({ui.device.centerX, top}, {uix::PlayerRow::kListWidth, std::floor(room / 4) * 4}, kTop);
}

// Both waits must be over: an account made 10 hours ago is not due, even if its lives were awarded
// 25 hours ago.
bool areFreeLivesDue(const core::UserRecord& user, Timestamp now) {
  return user.lives_awarded_at + 24h < now && user.created + 12h < now;
}

}  // namespace

GamesList::GamesList(engine::Group& parent, const Context& context)
    : Screen(parent, context),
      lists_(services_.db, services_.session.user().id),
      rows_(context, *this, {[this] { onGamesChanged(); }, [this] { onInvitationsChanged(); }}) {}

void GamesList::createScene() {
  addListBox();
  addHeader();
  addTabs();
  addBar();
}

void GamesList::addListBox() {
  listBox_ = &add<ListBox>(ui_, listArea(ui_), rows_);
}

void GamesList::addHeader() {
  uix::Header& header = uix::newHeader(ui_, *this);
  header.addLeftButton("header/settings_btn", uix::withTapSound(ui_, [this] { openSettingsMenu(context_, *this); }));
  header.addRightButton("header/new_game_btn", uix::withTapSound(ui_, [this] { openNewGame(); }));
}

void GamesList::addTabs() {
  std::vector<uix::TabBar::Tab> tabs;
  for (int tab = 1; tab <= TabLists::kTabs; ++tab) {
    tabs.push_back({core::t(kTabKeys.at(tab - 1)), [this, tab] { onTabPress(tab); }});
  }
  // Placed from the same listArea as the box, so the tabs follow when the box's measures change.
  tabBar_ = &uix::newTabBar(ui_, *this,
                            {.buttons = std::move(tabs), .position = listArea(ui_).at(kTopLeft) + Point{0.8F, -34}});
  tabBar_->setButtonState(ui_.state.current_tab, true);
}

void GamesList::addBar() {
  bar_ = &addCurrencyBar(context_, *this);
  if (ui_.config.is_premium) return;
  // The ad's place, which is empty until one has loaded.
  constexpr Color kDarkWood{42, 18, 8};
  const Rect banner = Rect::around(ui_.device.screen().at(kBottom), {ui_.device.screenW, bannerHeight(ui_)}, kBottom);
  add<engine::Rectangle>(banner, kDarkWood);
  // Lifts the bar by the 50 or 66 points of the strip. listArea subtracts the same height, so the
  // two must stay in agreement.
  bar_->position.y -= banner.height;
}

void GamesList::openNewGame() {
  openNewGameMenu(context_, *this,
                  {.onInvitationsChanged = guard([this] { onInvitationsChanged(); }),
                   .randomListener = guard([this](bool isWaiting) { randomListener(isWaiting); }),
                   .onStockChanged = guard([this] { bar_->update(); })});
}

void GamesList::enterScene() {
  // A reply may have been stored while the screen faded in.
  lists_.gamesStale = lists_.invitationsStale = true;
  ui_.state.current_game.reset();
  connectLiveChannel();
  // Records the present counts as the baseline, so that only rows arriving later count as growth.
  // Tabs with unread messages get their badge even now.
  updateBadges(false);
  ui_.state.global_resume = guard([this] { services_.poll.pullData(); });
  // Set before the pull below, so that the changes it brings find this screen listening.
  services_.poll.pollCallback = guard([this](const services::PollChanges& changes) { handlePollCallback(changes); });
  services_.poll.pullData();

  if (ui_.settings.autogamecenter == 1) services_.achievements.Init();
  services_.iap.initialize();
  // A solo round that the server is being asked for opens before the game may close.
  ui_.state.move_back = guard([this] {
    if (!services_.soloRounds.isRequesting()) ui_.platform.system.requestExit();
  });
  services_.rateMe.rateMe();
  if (!ui_.config.is_premium) startBanners();
  services_.ads.promoteVellumix();
}

void GamesList::exitScene() {
  bar_->clear();
  Screen::exitScene();
}

// The exchange returns the previous tab. Pressing the open tab again therefore keeps its scroll
// position and tip, but still redraws.
void GamesList::onTabPress(int tab) {
  if (std::exchange(ui_.state.current_tab, tab) != tab) listBox_->startOver();
  redraw();
}

// The time goes in because the rows' texts and marks depend on it. Calling this often is cheap, as
// updateList drops a list equal to the last one unless the rows ask for a redraw.
void GamesList::redraw() {
  listBox_->updateList(lists_.getItems(ui_.state.current_tab, ui_.platform.clock.now()));
}

void GamesList::onGamesChanged() {
  lists_.gamesStale = true;
  redraw();
}

void GamesList::onInvitationsChanged() {
  lists_.invitationsStale = true;
  redraw();
}

void GamesList::randomListener(bool isWaiting) {
  onInvitationsChanged();
  // The pull is left out only when the request is waiting and the invitations tab is already open.
  if (!isWaiting || ui_.state.current_tab != TabLists::kInvitations) services_.poll.pullNews();
}

void GamesList::updateBadges(bool light) {
  for (int tab = 1; tab <= TabLists::kTabs; ++tab) {
    const int count = lists_.getItemsCount(tab);
    // The new count is stored whether or not a badge follows, also for the selected tab. With 2
    // stored and 3 counted the tab has grown; the next call compares 3 with 3 and finds no growth.
    const bool hasGrown = std::exchange(ui_.state.badges.at(tab - 1), count) < count;
    if (tab != tabBar_->selected && ((light && hasGrown) || lists_.hasUnread(tab))) tabBar_->setButtonBadge(tab, true);
  }
}

void GamesList::handlePollCallback(const services::PollChanges& changes) {
  // The exchange clears the flag, so the notice appears once per restore.
  if (std::exchange(ui_.state.was_restore, false)) uix::newNotification(ui_, core::t("notification.restore_complete"));
  // Or-ing keeps a mark that an earlier change has set; a plain assignment would lose it when this
  // poll brings nothing.
  lists_.gamesStale |= !changes.deleted.empty() || !changes.games.empty();
  lists_.invitationsStale |= changes.invitations;
  if (changes.inventory) bar_->update();
  redraw();
  updateBadges(true);
}

void GamesList::connectLiveChannel() {
  // When the channel is lost, a poll takes its place, unless there was one recently.
  services_.live.connectLiveChannel(
      {.onMessage = guard([this](const services::ChannelMessage& message) { onLiveMessage(message); }),
       .onLost = guard([this] { services_.poll.pullUnlessRecent(); })});
}

// Notify shows its message and then pulls news like Update and RoundStarted. Chat pulls nothing:
// it marks the games as stale, reads them again and renews the badges.
void GamesList::onLiveMessage(const services::ChannelMessage& message) {
  using Type = services::ChannelMessage::Type;
  switch (message.type) {
    case Type::Notify: services::notifySuccess(ui_, message.message); [[fallthrough]];
    case Type::Update:
    case Type::RoundStarted: services_.poll.pullNews(); break;
    case Type::Chat:
      services::notifySuccess(ui_, message.message, uix::NotificationSound::Chat);
      onGamesChanged();
      updateBadges(true);
      break;
    case Type::Other: break;
  }
}

// Only for users who are not premium. The ad is started even when the free lives banner is due, so
// that it is ready to be shown later; until then it is hidden.
void GamesList::startBanners() {
  services_.ads.startBannerAd(bannerHeight(ui_));
  if (!ui_.state.can_show_free_lives_banner || !areFreeLivesDue(services_.session.user(), ui_.platform.clock.now())) {
    return;
  }
  services_.ads.hideBannerAd();
  // By then the ad banner has been made, and has allowed itself.
  after(75ms, [this] { showFreeLivesBanner(); });
}

void GamesList::showFreeLivesBanner() {
  services::Advertising& ads = services_.ads;
  // Hidden a second time, because the ad has allowed itself since the call in startBanners.
  ads.hideBannerAd();
  const auto openFreeStuff = [this] {
    uix::newBrambitsModal(context_, *this, {.tab = uix::BrambitsTab::FreeStuff, .onClose = [this] { bar_->update(); }});
  };
  // `ads` is itself a reference, so the capture refers to the service and stays valid after this
  // function returns.
  const auto showBannerAd = [&ads] { ads.allowAndShowBannerAd(); };
  uix::newFreeLivesBanner(ui_, *this, {openFreeStuff, showBannerAd});
}

}  // namespace screens
