/*
 * Sends the requests about a match and brings the cache, the player's stock and the achievements
 * in line with the replies. Starting, playing and ending a round go through `sendAlone`, which
 * keeps one request per match in `pending_`; resigning, chat and deletion bypass it. Most replies
 * are requested raw, so the handlers here judge refusals themselves. A returned match passes
 * through `store`, which guards newer cached data against a late reply.
 */
#include "services/matches.h"

#include <nlohmann/json.hpp>

#include "core/record_json.h"
#include "core/translations.h"
#include "services/notices.h"

namespace services {
namespace {

using core::GameRecord;

constexpr int kJackpotResult = 10000;
// Serves both as the last part of the address and as the mark by which `sendAlone` tells a start
// from a turn.
constexpr std::string_view kStart = "round_started";

TurnReply turnReplyFrom(const ServerReply& reply, const GameRecord& stored, const core::UserRecord& user) {
  return {.game = stored,
          .experience = core::countAt(reply.json(), "experience").value_or(user.experience),
          .blr = core::leaderboardFrom(reply["blr"]),
          .ble = core::leaderboardFrom(reply["ble"]),
          .bl_reset = base::asText(reply["bl_reset"])};
}

}  // namespace

Matches::Matches(const uix::Context& ui, DbManager& db, Session& session, Net& net, Poll& poll,
                 Achievements& achievements)
    : ui_(ui), db_(db), session_(session), net_(net), poll_(poll), achievements_(achievements) {}

void Matches::startRound(const GameRecord& game, std::function<void(const RoundStart&)> onReply) {
  sendAlone(game.id, kStart, postData(game), Indicator::Shown,
            [this, onReply = std::move(onReply)](const ServerReply& reply) { tell(onReply, storeRoundStart(reply)); });
}

bool Matches::isStarting(const std::string& gameId) const {
  const auto pending = pending_.find(gameId);
  // An entry left by a session that has ended does not count, nor does a pending turn.
  return pending != pending_.end() && pending->second.isStart && pending->second.session.isAlive();
}

RoundStart Matches::storeRoundStart(const ServerReply& reply) {
  using Outcome = RoundStart::Outcome;
  // Taken up front with a general text to fall back on, so that the outcomes below have a message
  // even when the reply gives none.
  const std::string error = reply.error().value_or(generalFailure());
  if (!reply.isDecoded()) return {.outcome = Outcome::Failed, .error = error, .isDecoded = false};
  if (reply.has("out_of_sync")) {
    auto game = store(reply);
    // Braces evaluate from left to right, so `game` is tested before it is moved from. Without a
    // readable match the caller gets Failed.
    return {game ? Outcome::OutOfSync : Outcome::Failed, error, std::move(game)};
  }
  // Stored before the refusals are looked at, so that a reply of `no_lives` still updates the
  // stock.
  const bool hasStock = session_.storeStock(reply.json());
  if (reply.has("no_lives")) return {Outcome::NoLives, error};
  if (!hasStock || reply.error()) return {Outcome::Failed, error};
  return {Outcome::Started};
}

void Matches::postTurn(const GameRecord& game, const core::RoundResult& result, const core::RoundToolUsage& usage,
                       TurnListener listener) {
  const auto onReply = [this, listener = std::move(listener)](const ServerReply& reply) {
    // A refused turn must not touch the cache, so `store` runs only for a reply with neither mark.
    // It can still give nothing, when the match is unreadable; that too is a refusal.
    const auto stored = reply.has("out_of_sync") || reply.error() ? std::nullopt : store(reply);
    if (!stored) {
      return tell(listener.onRefused, reply.error().value_or("Oops! Something went horribly wrong. Please try again."));
    }
    // Stock and achievements are settled before the listener runs, so it sees the session as the
    // reply left it.
    session_.storeStock(reply.json());
    reportRound(*stored);
    tell(listener.onAccepted, turnReplyFrom(reply, *stored, session_.user()));
  };
  sendTurn(game, core::toJson(result), core::toJson(usage), onReply);
}

void Matches::reportRound(const GameRecord& game) {
  if (!game.my_rounds.empty()) {
    const int result = game.my_rounds.back().result;
    achievements_.PostScore(result, Leaderboard::Round);
    // A result of 9999 only posts its score; 10000 also unlocks the jackpot.
    if (result >= kJackpotResult) achievements_.UnlockSpecific(achievement::kJackpot);
  }
  achievements_.Unlock(true);
}

void Matches::terminateRound(const GameRecord& game, std::function<void(const GameRecord&)> onChanged) {
  // An unfinished round is sent as a turn with result 0. The null usage keeps `inventory` out of
  // the form.
  sendTurn(game, {{"result", 0}}, nullptr, [this, onChanged = std::move(onChanged)](const ServerReply& reply) {
    // Unlike in `postTurn`, a match that comes along with an error is stored: the error is shown
    // and the listener is still called.
    const auto stored = store(reply);
    if (!stored || reply.error()) notifyError(ui_, reply.error().value_or(generalFailure()));
    if (!stored) return;
    if (!reply.error()) notifySuccess(ui_, "Round Ended!");
    session_.storeStock(reply.json());
    achievements_.Unlock(true);
    tell(onChanged, *stored);
  });
}

void Matches::sendTurn(const GameRecord& game, const base::Json& result, const base::Json& usage,
                       Net::Listener listener) {
  base::Form form = session_.form().add("round", game.roundToPlay()).add("data", base::dumpJson(result));
  if (!usage.is_null()) form.add("inventory", base::dumpJson(usage));
  form.add("achievements", achievements_.GetStoredUnlocks(session_.user().experience));
  form.add("version", core::api_version);
  sendAlone(game.id, "turn", form, Indicator::Hidden, std::move(listener));
}

void Matches::sendAlone(const std::string& gameId, std::string_view action, const base::Form& form, Indicator indicator,
                        Net::Listener listener) {
  Pending& pending = pending_[gameId];
  // A new entry holds a default watch, which is not alive, so the request goes ahead. One from an
  // ended session is overwritten.
  if (pending.session.isAlive()) return;
  pending = {.session = session_.watch(), .isStart = action == kStart};
  const auto settle = [this, gameId] { pending_.erase(gameId); };
  const auto onReply = [settle, listener = std::move(listener)](const ServerReply& reply) {
    // Frees the match before the listener runs, so that the listener can send the next request for
    // it. The copied `gameId` is needed because the caller's reference is gone by then.
    settle();
    listener(reply);
  };
  // `settle` is also the failure handler; without it a player who declines the retry could send
  // nothing more for this match in this session.
  net_.AsyncSigned(urlOf(gameId, action), form, onReply, {.indicator = indicator, .raw = true, .onFailed = settle});
}

void Matches::resign(const GameRecord& game, std::function<void(const std::optional<GameRecord>&)> onReply) {
  const auto handle = [this, gameId = game.id, onReply = std::move(onReply)](const ServerReply& reply) {
    // Raw replies skip the lockout handling in Net, so maintenance is passed to it here.
    if (reply.has("maintenance") && net_.handleLockout(reply)) return;
    const auto resigned = storeResignation(gameId, reply);
    if (!resigned) poll_.pullNews();
    tell(onReply, resigned);
  };
  net_.AsyncSigned(urlOf(game.id, "resign"), postData(game), handle, {.raw = true});
}

std::optional<GameRecord> Matches::storeResignation(const std::string& gameId, const ServerReply& reply) {
  // The order matters: an unreadable reply says nothing about the match, and only a reply that
  // names one can be out of sync. In that last case the cached copy is dropped, and the poll
  // started by `resign` can bring a new one.
  if (!reply.isDecoded()) {
    notifyError(ui_, core::t("notification.action_failed_try_again"));
  } else if (!base::idAt(reply["game"], "id")) {
    notifyError(ui_, core::t("notification.game_deleted"));
  } else if (reply.has("out_of_sync")) {
    notifyError(ui_, reply.error().value_or("Out of sync"));
    db_.DeleteGame(gameId);
  } else {
    return store(reply);
  }
  return std::nullopt;
}

void Matches::enableChat(const std::string& gameId, std::function<void(bool)> onStock) {
  const auto onReply = [this, onStock = std::move(onStock)](const ServerReply& reply) {
    notifyError(ui_, reply.error().value_or(""));
    if (!session_.storeStock(reply.json())) return notifyError(ui_, "Could not start chat.");
    // False means that the stock was updated but the chat was refused.
    tell(onStock, !reply.error());
  };
  net_.AsyncSigned(urlOf(gameId, "enable_chat"), session_.form(), onReply, {.raw = true});
}

void Matches::deleteGame(const std::string& gameId) {
  db_.DeleteGame(gameId);
  net_.RequestSigned(urlOf(gameId, "delete"), session_.form(), {});
}

// A match that the cache has lost is taken as the reply has it; the next poll stores it again. One that a poll has
// brought further while the reply was on its way stays as it is.
std::optional<GameRecord> Matches::store(const ServerReply& reply) {
  const std::string& userId = session_.user().id;
  auto replied = core::gameFrom(reply["game"]);
  if (!replied) return std::nullopt;
  const auto held = db_.GetGame(userId, replied->id);
  if (!held) return replied;
  // With 7 moves held, a reply with 6 is overtaken and the held match is returned; one with 7 or
  // more is stored. A reply without a count is taken as equal, so it is stored too.
  const bool isOvertaken = core::countAt(reply["game"], "moves").value_or(held->moves) < held->moves;
  return isOvertaken ? held : db_.UpdateGame(reply["game"], userId);
}

std::string Matches::urlOf(const std::string& gameId, std::string_view action) const {
  return net_.server("games/" + base::urlEscape(gameId) + "/" + std::string(action));
}

base::Form Matches::postData(const GameRecord& game) const {
  return session_.form().add("round", game.roundToPlay()).add("version", core::api_version);
}

}  // namespace services
