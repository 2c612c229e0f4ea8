/*
 * Looks up other players by signed requests and turns the replies into plain records. Each method
 * wraps its listener in a handler that first judges the reply, so callers never see JSON. Nothing
 * is stored or cached.
 */
#include "services/players.h"

#include <nlohmann/json.hpp>

#include "core/record_json.h"

namespace services {
namespace {

std::vector<FoundPlayer> playersFrom(const base::Json& list) {
  std::vector<FoundPlayer> players;
  for (const base::Json& entry : base::elementsOf(list)) {
    const auto id = base::idAt(entry, "id");
    // Without an id the entry could not be asked about further, so it is left out. A missing name
    // or experience merely becomes empty or 0.
    if (!id) continue;
    players.push_back(
        {*id, base::textAt(entry, "player").value_or(""), core::countAt(entry, "experience").value_or(0)});
  }
  return players;
}

StatisticsReply statisticsFrom(const ServerReply& reply, const std::string& askedFor) {
  // The id asked for stands in when the reply names none, so the record can be matched to its
  // player.
  return {.user_id = base::asId(reply["user_id"]).value_or(askedFor),
          .user_name = base::asText(reply["user_name"]).value_or(""),
          .experience = core::countAt(reply.json(), "experience").value_or(0),
          .achievements = base::asTexts(reply["achievements"]).value_or(std::vector<std::string>()),
          .blg = core::leaderboardFrom(reply["blg"]),
          .ble = core::leaderboardFrom(reply["ble"]),
          .bl_reset = base::asText(reply["bl_reset"])};
}

}  // namespace

void Players::search(const std::string& query, std::function<void(const std::vector<FoundPlayer>&)> onFound) {
  const auto onReply = [onFound = std::move(onFound)](const ServerReply& reply) {
    // A failed transport or a body that is no JSON object or list never reaches the listener.
    if (reply.isDecoded()) onFound(playersFrom(reply.json()));
  };
  net_.RequestSigned(net_.server("search"), session_.form().add("q", query), onReply, Indicator::Shown);
}

void Players::statistics(const std::string& userId, std::function<void(const StatisticsReply&)> onStatistics) {
  const auto onReply = [userId, onStatistics = std::move(onStatistics)](const ServerReply& reply) {
    // Stricter than the search: a list or an error would pass for a player with no name and no
    // experience.
    if (base::isObject(reply.json()) && !reply.error()) onStatistics(statisticsFrom(reply, userId));
  };
  // The id becomes part of the path, so it is escaped; a slash in it would otherwise split the
  // path.
  net_.RequestSigned(net_.server("statistics/" + base::urlEscape(userId)), session_.form(), onReply, Indicator::Shown);
}

}  // namespace services
