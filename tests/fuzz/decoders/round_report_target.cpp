// What a client says of a round that it has played: the turn's `data` and `inventory`, as JSON. An input is the data
// on its first line and the use of the toolbox after it; without a second line it is the form that ends a round
// unplayed. A report is taken only when its figures fit together as the protocol says, and is refused with a text for
// the player; nothing else may come out of it, since that would fail the whole request.

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "fuzz/target.h"
#include "server/api/round_report.h"

namespace {

std::int64_t countAt(const base::Json& record, std::string_view key) {
  return base::integerAt(record, key).value_or(0);
}

// The protocol's rules, on the figures as a client reads them back from the stored data.
void checkTaken(const server::RoundReport& report, const std::string& data, const std::optional<std::string>& usage) {
  const base::Json round = base::parseJson(data).value();
  const base::Json tools = base::parseJson(usage.value_or("{}")).value();
  fuzz::require(report.data == data, "the data is kept as it was sent");
  fuzz::require(report.result == countAt(round, "result"), "the result is the one sent");
  fuzz::require(report.result >= 0 && report.result <= 500'000, "a result lies within what a round can score");
  for (const char* key : {"chains", "connections", "removed"}) {
    fuzz::require(countAt(round, key) >= 0 && countAt(round, key) <= 10'000, "a statistic lies within its bounds");
  }

  fuzz::require(report.change.brambits == countAt(tools, "brambits_earned") && report.change.brambits >= 0 &&
                    report.change.brambits <= 500,
                "the Brambits earned are the ones sent, within their bounds");
  for (const server::Item& item : server::kItems) {
    const std::int64_t used = -(report.change.*item.count);
    fuzz::require(used == countAt(tools, item.key), "each tool's use is the one sent");
    fuzz::require(used >= 0 && used <= item.usesInRound, "a tool is used at most as often as a round allows");
  }
  const std::int64_t removed = countAt(round, "removed");
  const std::int64_t bombs = -report.change.bombs;
  fuzz::require(2 * countAt(round, "connections") <= removed && 8 * report.change.brambits <= 3 * removed &&
                    25 * (removed - 9 * bombs) <= report.result,
                "the figures of a round fit together");
}

}  // namespace

fuzz::Misses fuzz::play(std::string_view input) {
  const auto newline = input.find('\n');
  const std::string data(input.substr(0, newline));
  const auto usage =
      newline == std::string_view::npos ? std::nullopt : std::optional<std::string>(input.substr(newline + 1));
  try {
    checkTaken(server::readRoundReport(data, usage), data, usage);
  } catch (const server::Refusal& refusal) {
    const auto reply = base::parseJson(refusal.response.body);
    fuzz::require(reply && base::textAt(*reply, "error"), "a refused report is answered with a text for the player");
  }
  return {};
}
