/*
 * Filters the achievement ids that a client reports, so that only those listed below reach the
 * user; saving the user is left to the caller.
 */
#include "server/api/achievements.h"

#include "base/ranges.h"
#include "base/text.h"

namespace server::achievements {
namespace {

constexpr std::string_view kPrefix = "grp.BA.";
constexpr std::string_view kEarnedOnClients[] = {
    "Welcome", "Facetastic", "Social",    "PREMIUM",    "Cheater", "Generous",   "Linked", "Chained", "Jackpot",
    "Sweeper", "Promoter",   "Time.What", "Relentless", "Maxed",   "Continuity", "L1",     "L2",      "L3",
    "L4",      "L5",         "L6",        "L7",         "L8",      "L9",         "L10"};

bool isEarnedOnClients(std::string_view id) {
  // "grp.BA.L3" passes as "L3", but "grp.BA.Welcome.Back" leaves "Welcome.Back", which is not
  // listed and is dropped.
  return id.starts_with(kPrefix) && base::contains(kEarnedOnClients, id.substr(kPrefix.size()));
}

}  // namespace

void addReported(User& user, std::string_view ids) {
  for (const std::string& id : base::split(ids, ",")) {
    if (isEarnedOnClients(id)) user.achievements.insert(id);
  }
}

}  // namespace server::achievements
