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

// From the games list.
void chooseSetting(Client& player, std::string_view row);
void signOut(Client& player);

// Every request whose address holds `path` meets that fate; all others get through.
void disturb(World& world, std::string path, Fate fate);

}  // namespace journeys
