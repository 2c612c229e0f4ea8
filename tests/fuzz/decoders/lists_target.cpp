// The lists that a client writes into one field, joined by commas: the poll's games as "id*moves,id*moves", and the
// achievements that a turn reports, each followed by ",". An input is such a field, and is read as both.

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "base/text.h"
#include "fuzz/target.h"
#include "server/api/achievements.h"
#include "server/api/updates.h"

namespace {

using Moves = std::map<std::string, std::int64_t>;

// A refusal becomes nullopt, so the caller can tell it from a list that was read; any other
// exception passes through.
std::optional<Moves> movesIn(std::string_view games) {
  try {
    return server::updates::movesKnownToClient(games);
  } catch (const server::Refusal&) {
    return std::nullopt;
  }
}

// The map gives each id once and in order: 7 with 3 moves and 9 with 0 become "7*3,9*0", with no
// comma at the end.
std::string gamesText(const Moves& moves) {
  std::vector<std::string> entries;
  for (const auto& [id, count] : moves) entries.push_back(fmt::format("{}*{}", id, count));
  return fmt::to_string(fmt::join(entries, ","));
}

void checkGames(std::string_view games) {
  const auto moves = movesIn(games);
  if (!moves) return;
  // Maps are compared, not texts, as the input may order its entries otherwise. A refusal of the
  // rewritten text fails here too, since nullopt equals no map.
  fuzz::require(movesIn(gamesText(*moves)) == moves,
                "a list of games that was read is written so that it reads the same");
}

std::set<std::string> addedBy(std::string_view ids) {
  server::User user;
  server::achievements::addReported(user, ids);
  return user.achievements;
}

// Kept by hand: an achievement that only the server gives goes unchecked until it is listed here.
bool isOnlyTheServers(std::string_view id) {
  using namespace server::achievements;
  return id == kUnbeatable || id == kWelcomeBack || id == kAnotherLeague;
}

void checkAchievements(std::string_view ids) {
  const std::set<std::string> added = addedBy(ids);
  const auto reported = base::split(ids, ",");
  for (const std::string& id : added) {
    fuzz::require(std::ranges::find(reported, id) != reported.end(), "only what was reported is added");
    fuzz::require(!isOnlyTheServers(id), "a report adds none of those that only the server gives");
  }
  std::string written;
  for (const std::string& id : added) written += id + ',';
  fuzz::require(addedBy(written) == added, "the achievements that were taken are written so that they read the same");

  // This user already holds what the first reading added, unlike the fresh one in addedBy.
  server::User user{.achievements = added};
  server::achievements::addReported(user, ids);
  fuzz::require(user.achievements == added, "a report given again adds nothing");
}

}  // namespace

// A refused list of games ends only checkGames, so the achievements are checked for every input
// that gets past it.
fuzz::Misses fuzz::play(std::string_view input) {
  checkGames(input);
  checkAchievements(input);
  return {};
}
