#include "server/api/round_report.h"

#include <nlohmann/json.hpp>

#include "server/data/names.h"

namespace server {
namespace {

// Supercharges bring new tiles, so a round has no exact ceiling. These lie far above the best play.
constexpr std::int64_t kHighestResult = 500'000;
constexpr std::int64_t kHighestStatistic = 10'000;
constexpr std::int64_t kMostBrambitsEarned = 500;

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

RoundReport readRoundReport(const Call& call) {
  RoundReport report{.data = call.text("data")};
  const base::Json data = recordIn(report.data);
  if (!data.contains("result")) refuseReport();
  report.result = countIn(data, "result", kHighestResult);
  checkStatistics(data);

  const base::Json usage = recordIn(call.form.get("inventory").value_or("{}"));
  report.change.brambits = countIn(usage, "brambits_earned", kMostBrambitsEarned);
  for (const Item& item : kItems) report.change.*item.count = -countIn(usage, item.key, item.usesInRound);
  return report;
}

}  // namespace server
