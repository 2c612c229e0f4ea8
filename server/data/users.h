#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "server/data/database.h"

namespace server {

// A stock, or a change to one.
struct Inventory {
  std::int64_t lives = 0;
  std::int64_t brambits = 0;
  std::int64_t bombs = 0;
  std::int64_t shuffles = 0;
  std::int64_t swaps = 0;
  std::int64_t rows = 0;
  std::int64_t times = 0;
};

// With one round's allowance of each tool, so that a new account's first round can try them all.
inline constexpr Inventory kStartingStock{
    .lives = 5, .brambits = 100, .bombs = 2, .shuffles = 3, .swaps = 4, .rows = 4, .times = 1};

// Something that Brambits buy.
struct Item {
  std::string_view key;
  std::int64_t Inventory::*count;
  std::int64_t price;
  std::int64_t usesInRound;
};

inline constexpr std::array<Item, 6> kItems = {{
    {"lives", &Inventory::lives, 20, 0},
    {"rows", &Inventory::rows, 5, 4},
    {"swaps", &Inventory::swaps, 5, 4},
    {"bombs", &Inventory::bombs, 5, 2},
    {"shuffles", &Inventory::shuffles, 5, 3},
    {"times", &Inventory::times, 10, 1},
}};

static_assert(std::ranges::all_of(kItems, [](const Item& item) {
  return item.usesInRound == 0 || kStartingStock.*item.count == item.usesInRound;
}));

inline constexpr std::int64_t kPushOff = 0;
inline constexpr std::int64_t kPushAll = 1;
inline constexpr std::int64_t kPushBanner = 2;

struct User {
  std::string id;
  std::string name;
  std::string email;
  // Empty for a social account.
  std::string passwordHash;
  std::string key;
  Time created;
  Time lastSeen;
  bool premium = false;
  std::int64_t pushMode = kPushAll;

  Inventory inventory = kStartingStock;
  Time livesAwardedAt;
  std::set<std::string> redeems;
  std::int64_t soloRounds = 0;

  std::int64_t experience = 0;
  // In which weekExperience was gained.
  std::int64_t week = 0;
  std::int64_t weekExperience = 0;
  std::int64_t winStreak = 0;
  std::set<std::string> achievements;

  bool isSocial() const { return passwordHash.empty(); }
};

std::string newSigningKey();

std::optional<User> findUser(Database& db, std::string_view id);
std::optional<User> findUserByName(Database& db, std::string_view name);
std::optional<User> findUserByEmail(Database& db, std::string_view email);

void addUser(Database& db, const User& user);

// Stores all but the name and the address. Those are indexed, and so are left to saveIdentity.
void saveUser(Database& db, const User& user);
void saveIdentity(Database& db, const User& user);

std::int64_t countInvitedFriends(Database& db, const User& user);

}  // namespace server
