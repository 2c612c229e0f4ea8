/*
 * Changes what a user owns: purchases, daily lives, rewards and the price of solo rounds. A route
 * checks the request, changes the user in memory and ends in `saveAndReply`, which stores the user
 * and returns the new stock. Things that may count only once, such as a receipt or an invitation,
 * go through `spendProof`. Refusals about the stock carry the true figures, so that the client can
 * correct its own.
 */
#include "server/api/stock.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "server/api/products.h"
#include "server/api/records.h"
#include "server/api/social.h"

namespace server::stock {
namespace {

constexpr std::int64_t kDailyLives = 5;
constexpr std::chrono::days kLivesInterval(1);
constexpr std::int64_t kFriendsToInvite = 5;
constexpr std::int64_t kInviteReward = 500;
constexpr std::int64_t kLikeReward = 250;
constexpr std::int64_t kLastFreeSoloCount = 10;
constexpr std::int64_t kSoloPrice = 10;
constexpr std::int64_t kMostInCart = 999;

// With the true stock, which brings a client that was wrong about it back in line.
[[noreturn]] void refuseWithStock(const Call& call, std::string_view why) {
  refuse(why, stockJson(call.user));
}

Response saveAndReply(Call& call, std::string_view message = {}) {
  saveUser(call.db, call.user);
  base::Json body = stockJson(call.user);
  if (!message.empty()) body["message"] = message;
  return reply(body);
}

[[noreturn]] void refuseStaleCart(const Call& call) {
  refuseWithStock(call, "Your items have changed since you filled the cart. Please try again.");
}

// The cart is the whole inventory that the user wants to end up with.
std::int64_t quantityIn(const base::Json& cart, const Item& item, const Call& call) {
  // With 3 held and 5 in the cart, 2 are bought. An item without a usable number counts as -1,
  // which gives -4 here and is refused, as is a cart that would take items away.
  const auto wanted = base::integerAt(cart, item.key);
  const std::int64_t quantity = wanted.value_or(-1) - call.user.inventory.*item.count;
  if (quantity < 0 || quantity > kMostInCart) refuseStaleCart(call);
  return quantity;
}

// Counts the recipients of the app request in `faceresult`, and returns how many friends are still missing.
std::int64_t countInvitation(Call& call) {
  const std::string id = call.text("faceresult");
  const auto request = social::network(call).appRequest(id);
  const bool isOwn = request && (!call.user.isSocial() || request->sender == call.user.id);
  if (!isOwn || !spendProof(call, "invitation", id)) refuse("Facebook did not confirm your invitations.");
  for (const std::string& recipient : request->recipients) {
    call.db.run("INSERT OR IGNORE INTO invited_friends VALUES (?, ?)", {call.user.id, recipient});
  }
  // Friends add up over several requests: 3 and then 2 others leave 0 missing. With 7 invited this
  // is -2, so callers must test for zero or less.
  return kFriendsToInvite - countInvitedFriends(call.db, call.user);
}

Response grant(Call& call, const std::string& type, std::int64_t brambits) {
  call.user.redeems.insert(type);
  call.user.inventory.brambits += brambits;
  return saveAndReply(call, fmt::format("You got {} free Brambits!", brambits));
}

}  // namespace

Outcome buyBrambits(Call& call) {
  if (!call.services.store) refuse("Purchases are not available on this server.");
  const auto purchase = call.services.store->verify(call.text("receipt"));
  const auto brambits = brambitsOf(call.text("product"));
  // The amount comes from the product that the client names, so it must be the one on the receipt;
  // otherwise a small purchase could be credited as a large one.
  if (!purchase || !brambits || purchase->product != call.text("product")) {
    refuse("The store did not confirm this purchase.");
  }
  // A receipt sent again adds nothing but still gets the current stock, so a client that missed
  // the first reply can repeat the request.
  if (spendProof(call, "purchase", purchase->transactionId)) {
    call.user.inventory.brambits += *brambits;
    call.log(fmt::format("user {} bought {} Brambits", call.user.id, *brambits));
  }
  return saveAndReply(call);
}

Outcome buyItems(Call& call) {
  const auto cart = base::parseJson(call.text("inventory"));
  if (!cart || !cart->is_object()) refuseMalformed();
  Inventory after = call.user.inventory;
  std::int64_t price = 0;
  for (const Item& item : kItems) {
    const std::int64_t quantity = quantityIn(*cart, item, call);
    after.*item.count += quantity;
    price += quantity * item.price;
  }
  // The price is worked out here and must equal the client's figure as text. A cart that adds
  // nothing costs 0 and is refused too.
  if (price == 0 || call.text("brambits_used") != std::to_string(price)) refuseStaleCart(call);
  charge(call, price);
  // `after` was copied before the charge. With 100 Brambits and a price of 30, the user now has
  // 70, and without this line the next one would bring back 100.
  after.brambits = call.user.inventory.brambits;
  call.user.inventory = after;
  return saveAndReply(call, "Purchase complete!");
}

Outcome claimLives(Call& call) {
  // The interval is 24 hours from the last claim, not a calendar day: lives claimed at 18:00 can
  // be claimed again from 18:00 the next day.
  if (call.now < call.user.livesAwardedAt + kLivesInterval) {
    refuseWithStock(call, "You have already had today's free lives.");
  }
  call.user.inventory.lives += kDailyLives;
  call.user.livesAwardedAt = call.now;
  return saveAndReply(call, fmt::format("You got {} free lives!", kDailyLives));
}

Outcome claimBrambits(Call& call) {
  social::network(call);
  const std::string type = call.text("type");
  // `grant` adds the type to this set, which is what makes a second claim end here.
  if (call.user.redeems.contains(type)) refuseWithStock(call, "You have already redeemed this reward.");
  if (type == "facebook_like") return grant(call, type, kLikeReward);
  if (type != "invited_5") refuseMalformed();

  const std::int64_t missing = countInvitation(call);
  if (missing <= 0) return grant(call, type, kInviteReward);
  // Not a refusal, which would forget the friends invited so far.
  return reply({{"error", fmt::format("Invite {} more to get your Brambits!", missing)}});
}

Outcome startSoloRound(Call& call) {
  // The count is tested before this round is added: at 10 the round is still free, at 11 it costs
  // 10 Brambits. A user who cannot pay is refused before the count goes up.
  if (!call.user.premium && call.user.soloRounds > kLastFreeSoloCount) charge(call, kSoloPrice);
  ++call.user.soloRounds;
  return saveAndReply(call);
}

void charge(Call& call, std::int64_t price) {
  // Checked before the subtraction, so the balance cannot fall below 0; a price equal to the
  // balance is accepted.
  if (call.user.inventory.brambits < price) refuseWithStock(call, "You don't have enough Brambits.");
  call.user.inventory.brambits -= price;
}

bool spendProof(Call& call, std::string_view kind, std::string_view proof) {
  // The insert both tests and records the proof: when the row is already there it is ignored, and
  // 0 changed rows means spent.
  return call.db.run("INSERT OR IGNORE INTO spent_proofs VALUES (?, ?, ?, ?)", {kind, proof, call.user.id, call.now}) >
         0;
}

}  // namespace server::stock
