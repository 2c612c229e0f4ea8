#pragma once

#include <cstdint>

#include "server/api/call.h"

// The three weekly boards.
namespace server::leaderboards {

// The numbers are stored.
enum class Board { Round = 0, Game = 1, Experience = 2 };

// Counted from the first Monday of 1970, in UTC.
std::int64_t weekOf(Time time);

// Counts when it is the user's best of the week.
void post(Context& context, Board board, const std::string& userId, std::int64_t score);

// The caller saves the user.
void gainExperience(Context& context, User& user, std::int64_t gain);

// Adds `blr`, `blg`, `ble` and `bl_reset`.
void addTo(base::Json& reply, Context& context);

// Pays the winners of every week that has ended, and clears its boards.
void closePastWeeks(Context& context);

}  // namespace server::leaderboards
