/*
 * Keeps separate books on what each player should own and compares them with what the server
 * reports. A request and its reply enter through `note`, which drops errors and repeated deeds and
 * then uses the last two parts of the URL to choose how one player's book and the shared tally
 * change. `audit` fetches the holdings anew and throws at the first difference. An account must be
 * opened before its deeds are noted, or the lookup of its book throws.
 */
#include "soak/ledger.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "core/record_json.h"

namespace soak {
namespace {

using base::Json;
using core::Inventory;

constexpr int kChatPrice = 3;
// A reply with exactly this many lines may have been cut short, so `auditChat` compares it less
// strictly.
constexpr std::size_t kLinesShown = 100;

struct Tool {
  const char* key;
  int Inventory::*count;
};

// The keys are those of the inventory posted with a turn, whose numbers are amounts used up, not
// amounts left.
constexpr Tool kTools[] = {{"bombs", &Inventory::bombs},
                           {"shuffles", &Inventory::shuffles},
                           {"swaps", &Inventory::swaps},
                           {"rows", &Inventory::rows},
                           {"times", &Inventory::times}};

// Gives an empty key when the header is missing, which `note` takes as a request that is not to be
// booked.
std::string idempotencyKeyOf(const platform::HttpRequest& request) {
  const auto header = std::ranges::find(request.headers, "Idempotency-Key", [](const auto& one) { return one.first; });
  return header == request.headers.end() ? "" : header->second;
}

// A client plays honestly, so the server may tell it that the match has moved on, but never that its round is false.
void requireTaken(const platform::HttpRequest& request, const platform::NetworkEvent& reply) {
  if (!request.url.ends_with("/turn") || reply.isError) return;
  const Json answer = Json::parse(reply.response);
  require(!answer.contains("error") || answer.contains("out_of_sync") || answer.contains("maintenance") ||
              answer.contains("access_denied"),
          "the server refuses a round: {} {}", request.body, reply.response);
}

}  // namespace

platform::HttpRequest Account::signedRequest(std::string url, const base::Form& fields) const {
  // The signature covers the body as it stands before the signature is appended. With id 7 and
  // fields that encode to game_id=4, the signed text is user_id=7&game_id=4.
  const std::string body = "user_id=" + id + '&' + fields.encode();
  return {.method = "POST", .url = std::move(url), .body = body + "&signature=" + base::formSignature(body, key)};
}

void Ledger::note(const platform::HttpRequest& request, const platform::NetworkEvent& reply) {
  require(reply.status != 500, "the server failed at {}", request.url);
  requireTaken(request, reply);
  const std::string key = idempotencyKeyOf(request);
  // `isFirst` records the key as it asks, so it must come last. A lost or refused attempt then
  // leaves its key unused, and a retry under the same key is still booked.
  if (key.empty() || reply.isError || Json::parse(reply.response).contains("error") || !isFirst(key)) return;

  const auto form = base::Form::parse(request.body);
  Book& book = books_.at(form.get("user_id").value());
  const auto path = base::split(request.url, "/");
  // For a URL ending in /42/turn the subject is the match 42 and the action is turn. For
  // messages/create the subject is the word messages.
  const std::string& subject = path.at(path.size() - 2);
  const std::string& action = path.back();
  if (action == "round_started") noteStart(book, subject, form);
  if (action == "turn") noteTurn(book, subject, form);
  if (subject == "purchases" && action == "inventory") notePurchase(book, form);
  // The mark names the match and not the player, so only the first to enable chat there can be
  // charged. `isFirst` runs before the premium test, so a premium player uses up the mark too.
  if (action == "enable_chat" && isFirst("chat " + subject) && !book.account.isPremium) {
    ++tally_["chats paid for"];
    book.stock.brambits -= kChatPrice;
  }
  if (subject == "messages" && action == "create") {
    ++tally_["chat lines"];
    book.lines[form.get("game_id").value()].insert(form.get("msg").value());
  }
}

void Ledger::noteStart(Book& book, const std::string& gameId, const base::Form& form) {
  // The idempotency key was already found to be new, so this catches a second start of the same
  // round under another key.
  require(isFirst(fmt::format("start {} {} {}", book.account.id, gameId, form.get("round").value())),
          "a round was started twice");
  if (book.account.isPremium) return;
  ++tally_["lives spent"];
  --book.stock.lives;
}

// The first result of a round stands.
void Ledger::noteTurn(Book& book, const std::string& gameId, const base::Form& form) {
  std::vector<core::RoundResult>& rounds = book.rounds[gameId];
  // Rounds count from 1. With two results booked, another report of round 2 is dropped and round 3
  // is appended.
  if (std::stoul(form.get("round").value()) <= rounds.size()) return;
  rounds.push_back(core::roundResultFrom(Json::parse(form.get("data").value())));
  // Adding 5 before the integer division rounds to the nearest ten: 1234 gives 123 and 1235 gives
  // 124.
  book.experience += (rounds.back().result + 5) / 10;
  ++tally_[form.get("inventory") ? "rounds played" : "rounds terminated"];

  const Json usage = Json::parse(form.get("inventory").value_or("{}"));
  book.stock.brambits += usage.value("brambits_earned", 0);
  tally_["Brambits earned"] += usage.value("brambits_earned", 0);
  for (const Tool& tool : kTools) {
    // The stock stops at zero, while the tally takes the full amount: 2 bombs with 3 used leave 0
    // and count 3.
    book.stock.*tool.count = std::max(0, book.stock.*tool.count - usage.value(tool.key, 0));
    tally_["tools used"] += usage.value(tool.key, 0);
  }
}

void Ledger::notePurchase(Book& book, const base::Form& form) {
  ++tally_["purchases"];
  // Must be worked out before the posted inventory replaces the whole stock, brambits included.
  // From 50 with 12 used, 38 are kept whatever the posted inventory says.
  const int left = book.stock.brambits - std::stoi(form.get("brambits_used").value());
  book.stock = core::inventoryFrom(Json::parse(form.get("inventory").value())).value();
  book.stock.brambits = left;
}

void Ledger::audit(const std::string& server, const Fetch& fetch) const {
  for (const auto& [id, book] : books_) {
    const Holdings held = holdingsOf(book.account, server, fetch);
    require(held.inventory == book.stock, "the server has {}, the books {}", describe(held.inventory),
            describe(book.stock));
    require(held.experience == book.experience, "the server has {} experience, the books {}", held.experience,
            book.experience);
    decltype(book.rounds) stored;
    for (const core::GameRecord& game : held.games) {
      // A match without rounds of the player's own has no results in the books, so it is left out
      // here to let the two maps compare equal.
      if (!game.my_rounds.empty()) stored[game.id] = game.my_rounds;
    }
    require(stored == book.rounds, "the stored rounds are not the acknowledged ones");
    auditChat(book, server, fetch);
  }
}

void Ledger::auditChat(const Book& book, const std::string& server, const Fetch& fetch) {
  for (const auto& [gameId, lines] : book.lines) {
    const auto request = book.account.signedRequest(server + "messages/all", base::Form().add("game_id", gameId));
    const auto messages = core::chatMessagesFrom(Json::parse(fetch(request).response));
    std::multiset<std::string> stored;
    for (const core::ChatMessage& message : messages) {
      if (message.from == book.account.id) stored.insert(message.msg);
    }
    // A full reply need only be contained in the books, since older lines may be missing from it.
    // A shorter one must match exactly, repeated lines included. `includes` needs sorted ranges,
    // which multisets are.
    require(messages.size() == kLinesShown ? std::ranges::includes(lines, stored) : stored == lines,
            "the stored chat lines are not the acknowledged ones");
  }
}

Holdings holdingsOf(const Account& account, const std::string& server, const Ledger::Fetch& fetch) {
  const auto knowingNothing = base::Form().add("games", "").add("invites", "");
  const Json reply =
      Json::parse(fetch(account.signedRequest(server + "games/games_and_invitations", knowingNothing)).response);
  Holdings held{.inventory = core::inventoryFrom(reply.at("inventory")).value(), .experience = reply.at("experience")};
  for (const Json& game : reply.at("games")) held.games.push_back(core::gameFrom(game).value());
  for (const Json& one : reply.at("invitations")) held.invitations.push_back(core::invitationFrom(one).value());
  return held;
}

std::string describe(const Inventory& stock) {
  return core::toJson(stock).dump();
}

}  // namespace soak
