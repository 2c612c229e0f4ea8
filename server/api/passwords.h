#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/api/call.h"

// Checking, changing and resetting passwords.
namespace server::passwords {

Outcome change(Call& call);
Outcome forgot(Call& call);
Outcome showRequestPage(Call& call);
Outcome submitRequestPage(Call& call);
Outcome showResetPage(Call& call);
Outcome submitResetPage(Call& call);

// Why it cannot be a password, if so.
std::optional<std::string> objectionTo(std::string_view password);

// Makes a link that was mailed to the user useless.
void cancelReset(Database& db, const User& user);

Later afterHashing(const Call& call, std::string password, std::function<Outcome(Call&, const std::string& hash)> then);

struct Claim {
  std::string name;
  std::string password;
  std::string refusal = "Wrong user name or password.";
};

// Goes on with the account of that name when the password is its own. Counts as an attempt on the name.
Later afterChecking(const Call& call, Claim claim, std::function<Outcome(Call&, const User& owner)> then);

}  // namespace server::passwords
