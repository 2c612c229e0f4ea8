#pragma once

#include <string>
#include <string_view>

#include "support/world/world.h"

// What players do on the way to what a journey is about.
namespace journeys {

using support::Client, support::DeviceKind, support::Fate, support::Setup, support::World;
namespace scene = core::scene;

inline const Setup kFree{.edition = core::Edition::Free};
inline const std::string kPassword = "seashell";

// Each throws when it has waited in vain.
void waitUntil(Client& player, const std::function<bool()>& condition);
void waitFor(Client& player, std::string_view sceneName);
void waitToSee(Client& player, std::string_view words);
// Until the last has gone, since they cover the header.
void waitForNotifications(Client& player);

// Waits for an alert and presses that button; gives the alert's message.
std::string answerAlert(Client& player, std::string_view button = "OK");

// Taps, then waits long enough for the server's reply and for the button to take another tap.
void tapAndWait(Client& player, std::string_view label);

// From the sign-in choice, as far as pressing "LOG IN" or "REGISTER".
void submitName(Client& player, std::string_view button, const std::string& name,
                const std::string& password = kPassword);

// A new device whose player has made an account and closed the tutorial. The games list has had its first poll.
Client& registered(World& world, const std::string& name, Setup setup = {});
Client& registeredSocially(World& world, const std::string& name, Setup setup = {});
// Another device of a player who has registered, on the games list as well.
Client& secondDevice(World& world, const std::string& name, Setup setup = {});

// From the games list.
void chooseSetting(Client& player, std::string_view row);
void chooseNewGame(Client& player, std::string_view row);
void signOut(Client& player);

// From the games list: finds the other player by name, and taps the row.
void invite(Client& player, const std::string& name);
// One invites and the other accepts. Both end on the first tab, with the new match at its top.
void startMatch(Client& inviter, Client& invited);

// From the tab of the games list that holds the match, and back there.
void openMatch(Client& player, const std::string& opponentName);
void leaveMatch(Client& player);

// From the match screen, until the tiles have landed.
void beginRound(Client& player);
// Swaps two tiles into a line, and waits for all that follows from it.
void makeLine(Client& player);
// Quits, and closes the overlay.
void quitRound(Client& player);
// From the match screen and back to it.
void playRound(Client& player, int lines = 0);

// Every request whose address holds `path` meets that fate; all others get through.
void disturb(World& world, std::string path, Fate fate);

}  // namespace journeys
