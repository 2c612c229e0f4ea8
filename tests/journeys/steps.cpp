/*
 * Drives a simulated client through its screens by what can be seen on them: labels, picture names
 * and scene names. Nearly all waiting comes down to waitUntil, which advances the client frame by
 * frame until a condition holds. The steps chain by screen: signing in ends on the games list, a
 * match is opened from there, and a round is begun from the match screen, so a step called on the
 * wrong screen does not find what it taps or waits for. The fixed advances after a wait let some
 * time pass beyond the moment at which the condition first holds.
 */
#include "journeys/steps.h"

#include <stdexcept>

#include <fmt/ranges.h>

#include "support/board_sandbox.h"
#include "ui/notifications.h"

namespace journeys {
namespace {

void closeTutorial(Client& player) {
  waitFor(player, scene::kTutorial);
  player.tapPicture("header/close_btn");
  waitFor(player, scene::kGames);
  player.advance(500ms);
}

// Reaches the board through its picture, whose parent node it is. The cast to a reference throws
// std::bad_cast if that parent is anything but a Board.
const game::Board& boardOf(Client& player) {
  return dynamic_cast<const game::Board&>(*player.findPictures("board.png").at(0)->parent());
}

// Tries the pairs of cells in order and gives the first whose swap yields a result in a scan of
// those two cells.
game::Cells swapThatScores(const game::Layout& layout) {
  for (const game::Cell a : game::kAllCells) {
    for (const game::Cell b : game::kAllCells) {
      if (a == b || !layout[a] || !layout[b] || layout[a] == game::kLocked || layout[b] == game::kLocked) continue;
      // A fresh copy for each pair, so that one try leaves no trace in the next.
      game::Layout swapped = layout;
      std::swap(swapped[a], swapped[b]);
      if (!game::Scan(swapped, {a, b}).result.empty()) return {a, b};
    }
  }
  throw std::logic_error("no swap makes a line");
}

}  // namespace

void waitUntil(Client& player, const std::function<bool()>& condition) {
  // The condition is checked before any time passes, so one that already holds costs no frame. The
  // limit counts the client's own frames, not real time.
  for (Duration waited{}; !condition(); waited += player.frameTime) {
    if (waited >= 15s) {
      throw std::logic_error(
          fmt::format("waited in vain on {}: {} {}", player.scene(), player.texts(), player.alertMessage()));
    }
    player.advance(player.frameTime);
  }
}

void waitFor(Client& player, std::string_view sceneName) {
  waitUntil(player, [&] { return player.isOn(sceneName); });
}

void waitToSee(Client& player, std::string_view words) {
  waitUntil(player, [&] { return player.sees(words); });
}

void waitForNotifications(Client& player) {
  waitUntil(player, [&] { return player.ui().notifications.queue().empty(); });
}

std::string answerAlert(Client& player, std::string_view button) {
  waitUntil(player, [&] { return player.device.native.alert() != nullptr; });
  // Read before the button is pressed, while the alert is known to be there.
  std::string message = player.alertMessage();
  player.answer(button);
  player.advance(300ms);
  return message;
}

void tapAndWait(Client& player, std::string_view label) {
  player.tap(label);
  player.advance(300ms);
}

void submitName(Client& player, std::string_view button, const std::string& name, const std::string& password) {
  player.tap("Sign in with a user name");
  player.type("User name", name);
  player.type("Password", password);
  player.tap(button);
}

Client& registered(World& world, const std::string& name, Setup setup) {
  Client& player = world.newClient(std::move(setup));
  // The default password is what lets secondDevice log in to the same account by name alone.
  submitName(player, "REGISTER", name);
  closeTutorial(player);
  return player;
}

Client& registeredSocially(World& world, const std::string& name, Setup setup) {
  Client& player = world.newClient(std::move(setup));
  player.useSocialName(name);
  player.tap("Sign in with Facebook");
  closeTutorial(player);
  return player;
}

Client& secondDevice(World& world, const std::string& name, Setup setup) {
  Client& player = world.newClient(std::move(setup));
  submitName(player, "LOG IN", name);
  // No tutorial is expected on a login, so this waits for the games list directly.
  waitFor(player, scene::kGames);
  player.advance(500ms);
  return player;
}

void chooseSetting(Client& player, std::string_view row) {
  player.tapPicture("header/settings_btn");
  tapAndWait(player, row);
}

void chooseNewGame(Client& player, std::string_view row) {
  player.tapPicture("header/new_game_btn");
  tapAndWait(player, row);
}

void signOut(Client& player) {
  chooseSetting(player, "Your Profile");
  player.tap("Log Out");
  waitFor(player, scene::kLoginSelect);
}

void invite(Client& player, const std::string& name) {
  chooseNewGame(player, "Search for Players");
  player.type("User name or email", name);
  tapAndWait(player, "Search");
  tapAndWait(player, name);
}

void startMatch(Client& inviter, Client& invited) {
  invite(inviter, invited.user().user_name);
  waitForNotifications(invited);
  invited.tap("Invitations");
  tapAndWait(invited, inviter.user().user_name);
  for (Client* player : {&inviter, &invited}) {
    waitForNotifications(*player);
    player->tap("Your turn");
  }
}

void openMatch(Client& player, const std::string& opponentName) {
  player.tap(opponentName);
  waitFor(player, scene::kMatch);
  player.advance(300ms);
}

void leaveMatch(Client& player) {
  waitForNotifications(player);
  player.tapPicture("header/back_btn");
  waitFor(player, scene::kGames);
  player.advance(300ms);
}

void beginRound(Client& player) {
  waitUntil(player, [&] { return player.seesPicture("score_play_btn.png"); });
  player.tapPicture("score_play_btn.png");
  waitFor(player, scene::kRound);
  player.advance(3s);
}

void makeLine(Client& player) {
  const game::Board& board = boardOf(player);
  // The loop evaluates its range once, so both taps belong to the same layout even if the first
  // one changes the board.
  for (const game::Cell cell : swapThatScores(board.tiles().layout())) player.tapAt(support::pointOf(board, cell));
  waitUntil(player, [&] { return !board.isSwapping(); });
}

void quitRound(Client& player) {
  waitForNotifications(player);
  player.tapPicture("game/quit_btn");
  answerAlert(player, "Yup, Quit!");
  waitUntil(player, [&] { return player.seesPicture("header/close_btn"); });
  player.advance(600ms);
  waitForNotifications(player);
  player.tapPicture("header/close_btn");
  // Closing the overlay may lead to either scene, and both count as done.
  waitUntil(player, [&] { return player.isOn(scene::kMatch) || player.isOn(scene::kGames); });
  player.advance(300ms);
}

void playRound(Client& player, int lines) {
  beginRound(player);
  for (int i = 0; i < lines; ++i) makeLine(player);
  quitRound(player);
}

void disturb(World& world, std::string path, Fate fate) {
  // Replaces the whole network rule, so a second call ends the first disturbance. The match is by
  // substring, and the path is moved into the function, which may therefore outlive this call.
  world.network = [path = std::move(path), fate](const platform::HttpRequest& request) {
    return request.url.find(path) == std::string::npos ? Fate{} : fate;
  };
}

}  // namespace journeys
