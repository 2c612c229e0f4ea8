#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/api/call.h"

// Registration, sign-in and the profile.
namespace server::accounts {

Outcome signUp(Call& call);
Outcome logIn(Call& call);
Outcome logOut(Call& call);
Outcome saveToken(Call& call);
Outcome setPushMode(Call& call);
Outcome update(Call& call);

// Whether the body ends in "&signature=" and the signature of what comes before it with that key.
bool isSignedWith(std::string_view body, std::string_view key);

// The user who signed the request; refuses it when nobody did.
User authenticate(Call& call);

// Why `userId` may not have that name, if so.
std::optional<std::string> objectionToName(Database& db, std::string_view name, std::string_view userId = {});

// Stores an account with the starting stock.
User open(Call& call, std::string id, std::string name, std::string passwordHash);

// Takes the edition and the device from the request, and returns the reply to a sign-in.
base::Json signIn(Call& call, User user);

// Without the key and the address: a signature overheard on the plain base is good on any path, and must not earn them.
Response profileReply(const User& user, std::string_view message);

}  // namespace server::accounts
