#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/form.h"
#include "core/records.h"
#include "platform/http.h"
#include "soak/harness.h"

namespace soak {

struct Account {
  std::string id;
  std::string key;
  bool isPremium = false;

  // `fields` without the `user_id`.
  platform::HttpRequest signedRequest(std::string url, const base::Form& fields) const;
};

// All that the server holds for one player.
struct Holdings {
  std::vector<core::GameRecord> games;
  std::vector<core::InvitationRecord> invitations;
  core::Inventory inventory;
  int experience = 0;
};

// Keeps books of its own on all that the server has acknowledged, each deed once however often it was asked for.
class Ledger {
 public:
  using Fetch = std::function<platform::NetworkEvent(const platform::HttpRequest&)>;

  explicit Ledger(Tally& tally) : tally_(tally) {}

  void open(const Account& account, const core::Inventory& stock) { books_[account.id] = {account, stock}; }

  void note(const platform::HttpRequest& request, const platform::NetworkEvent& reply);

  // Throws unless the server at that address holds exactly the stock, rounds and chat lines that are in the books.
  void audit(const std::string& server, const Fetch& fetch) const;

 private:
  struct Book {
    Account account;
    core::Inventory stock;
    int experience = 0;
    // By match.
    std::map<std::string, std::vector<core::RoundResult>> rounds;
    std::map<std::string, std::multiset<std::string>> lines;
  };

  bool isFirst(const std::string& deed) { return deeds_.insert(deed).second; }
  void noteStart(Book& book, const std::string& gameId, const base::Form& form);
  void noteTurn(Book& book, const std::string& gameId, const base::Form& form);
  void notePurchase(Book& book, const base::Form& form);
  static void auditChat(const Book& book, const std::string& server, const Fetch& fetch);

  Tally& tally_;
  std::map<std::string, Book> books_;
  std::set<std::string> deeds_;
};

// Changes nothing on the server.
Holdings holdingsOf(const Account& account, const std::string& server, const Ledger::Fetch& fetch);

std::string describe(const core::Inventory& stock);

}  // namespace soak
