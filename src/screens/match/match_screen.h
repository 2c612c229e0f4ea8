/*
 * Declares the screen that shows a match between rounds. Its private methods fall into those that
 * build the nodes once, those that redraw them from the current record, and those that answer the
 * player or the server.
 */
#pragma once

#include <optional>
#include <vector>

#include "screens/screen.h"

namespace services {
struct ChannelMessage;
struct PollChanges;
struct RoundStart;
}  // namespace services

namespace uix {
class BBar;
}

namespace screens {

class ChatButton;
class EndGameView;
class PlayerPanel;
class RoundRow;

// One match between its rounds, and after the last. Whoever shows it sets `current_game` first.
class MatchScreen : public Screen {
 public:
  using Screen::Screen;

 protected:
  void createScene() override;
  void enterScene() override;
  void exitScene() override;

 private:
  // Dereferences without a check, so the record must stay set while the screen is in use.
  // Callbacks that compare later must copy the value they need, since show() overwrites the
  // record.
  const core::GameRecord& game() const { return *ui_.state.current_game; }

  Rect addHeader();
  void addPanels();
  PlayerPanel& addPanel(const std::string& playerId, const std::string& name);
  void addRows();
  void addChatButton();
  void arrange(float top, float bottom);

  void update();
  void showEndGameView();
  void show(const core::GameRecord& changed);
  void showStored();
  bool isStartingRound() const;
  void goBack();
  void leave();

  void startGame(RoundRow& row);
  void playRound(RoundRow& row);
  void roundStarted(const services::RoundStart& reply, int round);
  void askToTerminate();
  void postRoundToServer();
  void askToResign();
  void resign();

  void handlePollCallback(const services::PollChanges& changes);
  void onLiveMessage(const services::ChannelMessage& message);

  engine::Node* resignBtn_ = nullptr;
  PlayerPanel* player_ = nullptr;
  PlayerPanel* opponent_ = nullptr;
  // Index 0 holds round 1. Filled once, in addRows().
  std::vector<RoundRow*> rows_;
  ChatButton* chatButton_ = nullptr;
  // Lies below the bar and the dialogs, however late the match ends.
  Group* endGamePlace_ = nullptr;
  EndGameView* endGameView_ = nullptr;
  uix::BBar* bar_ = nullptr;
  // Pending from the reply to startGame() until the round opens or is refused. Meanwhile it holds
  // back goBack() and a second request.
  engine::Timer spendingLife_;
};

}  // namespace screens
