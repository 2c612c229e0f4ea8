// The store's cart, as the form of "purchases/inventory" brings it: `inventory`, the whole stock that the player wants
// to end up with, as JSON, and `brambits_used`, what the client counted that it costs. An input is that form.
//
// A cart that is taken leaves the player with the stock it asked for, less its price, which the player had, and is
// stored so; the same cart again is stale. A refused one changes nothing, and a cart that was read but refused comes
// back with the true stock.

#include <array>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "fuzz/target.h"
#include "server/api/records.h"
#include "server/api/stock.h"

namespace {

using server::Inventory;

constexpr server::Time kNow = std::chrono::sys_days(std::chrono::year(2030) / 1 / 2);

const server::User& buyer() {
  static const server::User user{
      .id = "u0123456789abcdef",
      .name = "alice",
      .key = "k",
      .inventory = {.lives = 5, .brambits = 1000, .bombs = 2, .shuffles = 3, .swaps = 4, .rows = 4, .times = 1}};
  return user;
}

// The database in memory, with the buyer in it.
struct Store {
  Store() { server::addUser(services.db, buyer()); }

  server::Services services{server::Options{.databaseUri = "file:/cart?vfs=memdb", .syncToDisk = false}};
};

server::Services& services() {
  static Store store;
  return store.services;
}

std::array<std::int64_t, 7> countsOf(const Inventory& stock) {
  return {stock.lives, stock.brambits, stock.bombs, stock.shuffles, stock.swaps, stock.rows, stock.times};
}

bool isStockOf(const base::Json& reply, const Inventory& stock) {
  return base::memberOf(reply, "inventory") == server::inventoryJson(stock);
}

struct Purchase {
  std::optional<server::Response> taken;
  std::optional<server::Response> refused;
  server::User user;
};

Purchase buy(const std::string& form, const server::User& user) {
  const server::Request request{.method = "POST", .target = "/purchases/inventory", .body = form, .secure = true};
  server::Call call(services(), kNow, request, "");
  call.user = user;
  const int changes = call.db.changeCount();
  try {
    auto outcome = server::stock::buyItems(call);
    return {.taken = std::get<server::Response>(std::move(outcome)), .user = call.user};
  } catch (server::Refusal& refusal) {
    fuzz::require(countsOf(call.user.inventory) == countsOf(user.inventory) && call.db.changeCount() == changes,
                  "a refused cart changes nothing");
    return {.refused = std::move(refusal.response), .user = call.user};
  }
}

void checkRefused(const server::Response& response, const std::string& form) {
  const auto reply = base::parseJson(response.body);
  fuzz::require(reply && base::textAt(*reply, "error"), "a refused cart is answered with a text for the player");
  const auto cart = base::parseJson(base::Form::parse(form).get("inventory").value_or(""));
  if (cart && cart->is_object()) {
    fuzz::require(isStockOf(*reply, buyer().inventory), "a cart that was read but refused brings the true stock");
  }
}

void checkTaken(const Purchase& purchase, const std::string& form) {
  const base::Form fields = base::Form::parse(form);
  const base::Json cart = base::parseJson(fields.get("inventory").value()).value();
  const Inventory& before = buyer().inventory;
  const Inventory& after = purchase.user.inventory;
  std::int64_t price = 0;
  for (const server::Item& item : server::kItems) {
    fuzz::require(base::integerAt(cart, item.key) == after.*item.count, "a player ends up with the stock asked for");
    price += (after.*item.count - before.*item.count) * item.price;
  }
  fuzz::require(price > 0 && fields.get("brambits_used") == std::to_string(price) &&
                    after.brambits == before.brambits - price && after.brambits >= 0,
                "a cart costs what the client counted, and what the player had");

  const auto reply = base::parseJson(purchase.taken->body);
  fuzz::require(reply && isStockOf(*reply, after), "the reply holds the new stock");
  const auto stored = server::findUser(services().db, buyer().id);
  fuzz::require(stored && countsOf(stored->inventory) == countsOf(after), "the new stock is stored");

  const Purchase again = buy(form, purchase.user);
  fuzz::require(again.refused.has_value(), "the same cart again is stale");
}

}  // namespace

fuzz::Misses fuzz::play(std::string_view input) {
  const std::string form(input);
  // Each input starts from the same stock.
  server::Transaction transaction(services().db);
  const Purchase purchase = buy(form, buyer());
  if (purchase.refused) {
    checkRefused(*purchase.refused, form);
  } else {
    checkTaken(purchase, form);
  }
  return {};
}
