/*
 * Leads one client as a steady player would, a small act at a time, so that matches keep coming
 * and moving on. `act` deals first with what lies over the scene, such as an alert or a dialog,
 * and then passes the turn to the method for the current scene. Those methods tap by picture or
 * text and take a failed tap as a sign to try something else, so little is remembered between
 * calls. `boardOf` and `headHome` are free functions that work for any client.
 */
#include "soak/regular.h"

#include <algorithm>

#include "modals/modal_stack.h"
#include "screens/round/round_scene.h"
#include "services/services.h"

namespace soak {
namespace {

using support::Client;
namespace scene = core::scene;

bool offers(const platform::Alert& alert, std::string_view button) {
  return std::ranges::find(alert.buttons, button) != alert.buttons.end();
}

// Uses only the first field shown. Gives false when there is none, which stops the chains of
// conditions in `chat` and `search`.
bool typeIntoField(Client& client, std::string text) {
  const auto fields = client.device.native.shown(support::FakeControl::Kind::Field);
  if (!fields.empty()) client.device.native.type(*fields.front(), std::move(text));
  return !fields.empty();
}

bool canReach(Client& client, const std::vector<engine::Node*>& targets) {
  return std::ranges::any_of(targets, [&](engine::Node* target) { return client.isReachable(*target); });
}

}  // namespace

Regular::Regular(Client& client, std::string rivalName, Dice& dice)
    : client_(client), rivalName_(std::move(rivalName)), dice_(dice), hands_(client, dice) {}

void Regular::act() {
  if (const platform::Alert* alert = client_.device.native.alert()) return answer(*alert);
  if (client_.device.native.indicatorShown) return;
  if (dice_.oneIn(2) && hands_.tapPicture("notifications/*")) return;
  if (!client_.context().modals.isEmpty()) return useDialog();
  if (client_.isOn(scene::kGames)) return useList();
  if (client_.isOn(scene::kMatch)) return useMatch();
  if (client_.isOn(scene::kRound)) return useRound();
}

void Regular::answer(const platform::Alert& alert) {
  // The order is the preference. Each button on offer is pressed two times in three, otherwise the
  // next is looked at, and in the end `answerAnyhow` decides.
  for (const char* eager : {"Retry", "YES", "Yup, Quit!", "Terminate round"}) {
    if (offers(alert, eager) && !dice_.oneIn(3)) return client_.answer(eager);
  }
  hands_.answerAnyhow();
}

void Regular::useDialog() {
  // The three attempts run in order until one does something. A dialog that none of them can use
  // is closed, so the player does not get stuck in it.
  if (dice_.oneIn(6) || !(chat() || shop() || search())) hands_.tapPicture("modals/close_btn");
}

bool Regular::chat() {
  // The number keeps the lines apart, and the umlaut, the ampersand and the percent sign must
  // survive the encoding of the form.
  return client_.seesText("Send") && typeIntoField(client_, fmt::format("Grüße & {}%", ++linesWritten_)) &&
         hands_.tap("Send");
}

bool Regular::shop() {
  // On average two tries at the plus button come before each try to confirm, so amounts other than
  // the first get bought.
  return dice_.oneIn(3) ? hands_.tap("OK!") : hands_.tapPicture("modals/stepper_plus");
}

bool Regular::search() {
  if (hands_.tap(dice_.oneIn(4) ? "Random Opponent" : "Search for Players")) return true;
  // Takes two calls as a rule: one types the name and starts the search, and a later one finds the
  // rival in the results and taps it.
  return client_.seesText("Search") &&
         (hands_.tap(rivalName_) || (typeIntoField(client_, rivalName_) && hands_.tap("Search")));
}

void Regular::useList() {
  const auto tabs = client_.services().db.GetTabledGames(client_.user().id);
  const auto invitations = client_.services().db.GetInvitations(client_.user().id);
  // The name is tapped only if the tab could be, since it is listed under that tab.
  const auto open = [this](std::string_view tab, const std::string& name) { hands_.tap(tab) && hands_.tap(name); };
  const auto received = std::ranges::find_if(invitations, &core::InvitationRecord::isReceived);

  if (dice_.oneIn(30)) {
    hands_.tap("TOOLS");
  } else if (!tabs[0].empty()) {
    open("Your turn", tabs[0].front().opponent_name);
  } else if (!tabs[1].empty()) {
    if (dice_.oneIn(10)) open("Their turn", tabs[1].front().opponent_name);
  } else if (received != invitations.end()) {
    open("Invitations", received->name);
  } else if (invites && dice_.oneIn(invitations.empty() ? 2 : 30)) {
    // Half the turns open a new game while no invitation is pending, but only one in thirty
    // otherwise, so that unanswered invitations do not pile up.
    hands_.tapPicture("header/new_game_btn");
  }
}

void Regular::useMatch() {
  // A premium player is never out of lives here. For others an empty stock raises the chance to
  // resign from one in 500 to one in 20, so that the match does not stand still.
  const bool isOutOfLives = !client_.ui().config.is_premium && client_.user().inventory.lives == 0;
  if (client_.ui().state.current_game->hasEnded() || dice_.oneIn(20)) {
    hands_.tapPicture("header/back_btn");
  } else if (dice_.oneIn(isOutOfLives ? 20 : 500)) {
    hands_.tapPicture("score/resign_btn");
  } else if (dice_.oneIn(20)) {
    hands_.tapPicture("score/chat_btn");
  } else if (dice_.oneIn(15)) {
    hands_.tap("TOOLS");
  } else if (!hands_.tapPicture("score_play_btn.png") && dice_.oneIn(3)) {
    hands_.tapPicture("menu/info_btn");
  }
}

void Regular::useRound() {
  // Tried before all else, so a round that offers its close button is left at the next turn.
  if (hands_.tapPicture("header/close_btn")) return;
  if (dice_.oneIn(400)) {
    client_.pressBack();
  } else if (dice_.oneIn(30)) {
    hands_.tapPicture("game/quit_btn");
  } else if (dice_.oneIn(5)) {
    hands_.tapPicture("game/plate");
  } else if (const game::Board* board = boardOf(client_)) {
    hands_.makeAMove(*board);
  }
}

const game::Board* boardOf(const Client& client) {
  // The cast gives null on any other scene, and the scene itself may have no round yet, so callers
  // must be ready for null.
  const auto* scene = dynamic_cast<screens::RoundScene*>(client.context().scenes.current());
  return scene && scene->round() ? &scene->round()->board() : nullptr;
}

// Takes at most one step and gives true only when it finds itself home without having touched
// anything. Call it again, with time passing in between, until it does.
bool headHome(Client& client, Dice& dice) {
  Hands hands(client, dice);
  if (client.device.native.alert()) {
    hands.answerAnyhow();
    return false;
  }
  if (client.device.native.indicatorShown || client.context().scenes.isChanging()) return false;
  // Home is either the screen with the settings button or, when signed out, the one that offers to
  // sign in. Being found is not enough: the node must be reachable, and no dialog may be open.
  if (canReach(client, client.findPictures("header/settings_btn")) ||
      canReach(client, client.findTexts("Sign in with a user name"))) {
    return client.context().modals.isEmpty();
  }
  // Dialogs come first because they lie over the buttons of the scene.
  for (const char* button : {"modals/close_btn", "header/close_btn", "header/back_btn", "game/quit_btn"}) {
    if (hands.tapPicture(button)) return false;
  }
  if (hands.tap("  Back")) return false;
  // A banner or a notification goes at a touch.
  client.tapAt({client.ui().device.centerX, client.ui().device.screenT + 40});
  return false;
}

}  // namespace soak
