#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "server/data/matches.h"
#include "server/data/users.h"

// Users and matches as clients get them.
namespace server {

base::Json inventoryJson(const Inventory& inventory);

// The inventory with what decides prices and rewards: the keys of every reply that changes any of them.
base::Json stockJson(const User& user);

// Holds the signing key: only for who has just signed in, over TLS.
base::Json userJson(Database& db, const User& user);

// Its `tiles` is a short text that stands for 17 KB of JSON, so that a reply is cheap to build and to remember.
base::Json gameJson(Database& db, const Match& match);

// The text of a reply as it is sent: with the list of tiles in every match that it holds.
std::string unpackTiles(std::string_view json);

}  // namespace server
