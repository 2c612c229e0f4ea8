#pragma once

#include "screens/games_list/list_box.h"
#include "screens/games_list/tab_lists.h"
#include "screens/screen.h"
#include "services/channel_client.h"
#include "services/poll.h"
#include "ui/currency_bar.h"
#include "ui/tab_bar.h"

namespace screens {

// The home screen: the user's matches and invitations from the cache, kept current by the poll and the live channel.
class GamesList : public Screen {
 public:
  GamesList(engine::Group& parent, const Context& context);

 private:
  void createScene() override;
  void enterScene() override;
  void exitScene() override;

  void addListBox();
  void addHeader();
  void addTabs();
  void addBar();
  void openNewGame();

  void onTabPress(int tab);
  void redraw();
  void onGamesChanged();
  void onInvitationsChanged();
  void randomListener(bool isWaiting);
  // With `light`, a tab that has grown since the last call gets its badge.
  void updateBadges(bool light);

  void handlePollCallback(const services::PollChanges& changes);
  void connectLiveChannel();
  void onLiveMessage(const services::ChannelMessage& message);

  void startBanners();
  void showFreeLivesBanner();

  TabLists lists_;
  Rows rows_;
  ListBox* listBox_ = nullptr;
  uix::TabBar* tabBar_ = nullptr;
  uix::BBar* bar_ = nullptr;
};

}  // namespace screens
