#include "server/api/round_report.h"

#include <nlohmann/json.hpp>

#include "server/data/names.h"

namespace server {
namespace {

// Supercharges bring new tiles, so a round has no exact ceiling. These lie far above the best play.
constexpr std::int64_t kHighestResult = 500'000;
constexpr std::int64_t kHighestStatistic = 10'000;
constexpr std::int64_t kMostBrambitsEarned = 500;

// A bomb takes the tile tapped and the eight around it.
constexpr std::int64_t kMostTilesInABomb = 9;

constexpr std::size_t kLongestRecord = 512;
constexpr int kLongestTimeUsed = 16;

[[noreturn]] void refuseReport() {
  refuse("The server could not accept the result of this round.");
}

base::Json recordIn(const std::string& text) {
  auto record = text.size() <= kLongestRecord ? base::parseJson(text) : std::nullopt;
  if (!record || !record->is_object()) refuseReport();
  return std::move(*record);
}

// An absent count is 0.
std::int64_t countIn(const base::Json& record, std::string_view key, std::int64_t most) {
  if (!record.contains(key)) return 0;
  const base::Json& value = base::memberOf(record, key);
  const auto count = value.is_number() ? base::asInteger(value) : std::nullopt;
  if (!count || *count < 0 || *count > most) refuseReport();
  return *count;
}

// The opponent's client shows all of this.
void checkStatistics(const base::Json& data) {
  for (const char* key : {"chains", "connections", "removed"}) countIn(data, key, kHighestStatistic);
  if (data.contains("time_used") && !isPlainText(base::textAt(data, "time_used").value_or(""), 1, kLongestTimeUsed)) {
    refuseReport();
  }
}

}  // namespace

// Every tile that explodes counts once in `removed`, and a link, which stands in two lines, once for each. So:
// - Links: a link's two explosions are its own, so 2 × connections <= removed.
// - Brambits: a result of k >= 2 lines earns k, and 1 more if it completes the set of engravings; it explodes 4k
//   tiles, and (k + 1) / 4k <= 3/8. A single line has 4 tiles, too few for the set's 6 symbols, and earns nothing. A
//   supercharge earns at most the set, with at least 7 tiles: the 6 of the set and the locked tile tapped. A bomb earns
//   nothing. So 8 × brambits <= 3 × removed: the best case is two lines that also complete a set, 3 for 8 tiles.
// - Points: a line's 4 tiles share 100 × multiplier, a supercharged row of n <= 8 tiles shares (1000 + 100n) ×
//   multiplier, and the multiplier is at least 1. Only a bomb's tiles score nothing. So removed - 9 × bombs <=
//   result / 25.
// The count of tiles dealt bounds none of these, since a locked tile stays when it explodes, and explodes again each
// time that it lies in a line, a bomb or a supercharged row.
bool isPossible(const RoundFigures& round) {
  constexpr std::int64_t kLeastPointsPerTile = 25;
  return 2 * round.connections <= round.removed && 8 * round.brambitsEarned <= 3 * round.removed &&
         kLeastPointsPerTile * (round.removed - kMostTilesInABomb * round.bombs) <= round.result;
}

RoundReport readRoundReport(const std::string& data, const std::optional<std::string>& usage) {
  RoundReport report{.data = data};
  const base::Json result = recordIn(data);
  if (!result.contains("result")) refuseReport();
  report.result = countIn(result, "result", kHighestResult);
  checkStatistics(result);

  const base::Json tools = recordIn(usage.value_or("{}"));
  report.change.brambits = countIn(tools, "brambits_earned", kMostBrambitsEarned);
  for (const Item& item : kItems) report.change.*item.count = -countIn(tools, item.key, item.usesInRound);

  const RoundFigures figures{.result = report.result,
                             .connections = countIn(result, "connections", kHighestStatistic),
                             .removed = countIn(result, "removed", kHighestStatistic),
                             .brambitsEarned = report.change.brambits,
                             .bombs = -report.change.bombs};
  if (!isPossible(figures)) refuseReport();
  return report;
}

RoundReport readRoundReport(const Call& call) {
  return readRoundReport(call.text("data"), call.form.get("inventory"));
}

}  // namespace server
