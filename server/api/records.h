#pragma once

#include "base/json.h"
#include "server/data/matches.h"
#include "server/data/users.h"

// Users and matches as clients get them.
namespace server {

base::Json inventoryJson(const Inventory& inventory);

// The inventory with what decides prices and rewards: the keys of every reply that changes any of them.
base::Json stockJson(const User& user);

// Holds the signing key: for the user's own eyes, over TLS.
base::Json userJson(Database& db, const User& user);

// The tiles are most of a match and never change, so they are left out where the client must have them already.
base::Json gameJson(const Match& match);
base::Json gameJsonWithTiles(Database& db, const Match& match);

}  // namespace server
