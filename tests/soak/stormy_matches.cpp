// For each seed, two real clients play a match by taps through bad weather. Afterwards their caches must agree with the
// server, and the server with the books.

#include <algorithm>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/record_json.h"
#include "journeys/steps.h"
#include "services/services.h"
#include "soak/ledger.h"
#include "soak/regular.h"
#include "soak/weather.h"

namespace soak {
namespace {

using core::GameRecord;
using support::Client;

// One step of simulated time for the whole run. The players and the weather both draw their
// chances against it.
constexpr Duration kStep = 100ms;
// Longer than any request or its repeat is on its way.
constexpr Duration kLull = 30s;

// Chat changes a match too, but asks for no poll.
auto progressOf(const GameRecord& game) {
  // The tuple holds references into `game`, so compare it while the record still lives, as
  // checkProgress does within one expression.
  return std::tie(game.status, game.winner, game.my_rounds, game.opponent_rounds, game.me_playing,
                  game.opponent_playing);
}

// Two seats share one world, one ledger and one set of dice. The constructor registers both
// players, play runs the match, and the check methods then compare each device's cache with what
// the server holds.
class StormyMatch {
 public:
  StormyMatch(std::uint64_t seed, Tally& tally) : tally_(tally), dice_(seed), world_(seed), ledger_(tally) {
    join("Alice", "Bobby");
    join("Bobby", "Alice");
    // Set only after both have joined, so the ledger starts from the stock that join gives it and
    // notes no request made while registering.
    world_.onServed = [this](const auto& request, const auto& reply) { ledger_.note(request, reply); };
  }

  // Where nothing is lost, the players must see all that has happened without doing anything for it.
  void play(Weather::Kind kind) {
    Weather weather(world_, {&seats_[0].client, &seats_[1].client}, dice_, tally_);
    weather.turn(kind);
    playUntilDecided(weather);
    // The weather is still bad here, so the way home must also work while requests are delayed or
    // lost.
    for (Seat& seat : seats_) goHome(seat, weather);
    // Turning calm also restarts a server that is down. The lull then lets late requests and
    // repeats arrive: a delay is at most 4 s and a repeat comes at most 20 s after.
    weather.turn(Weather::Kind::Calm);
    world_.advance(kLull, kStep);
    for (Seat& seat : seats_) {
      // This must come before the resume, whose poll would hide a move that had not shown by
      // itself. In a storm a reply may be lost, so there it is not asked for.
      if (kind == Weather::Kind::Gusty) checkProgress(seat);
      pollByResuming(seat.client);
      checkCache(seat);
    }
    ledger_.audit(server(), fetch());
    // Only one seat is counted, so that a match both players hold is not counted twice.
    for (const GameRecord& game : heldFor(seats_[0]).games) {
      if (game.hasEnded()) ++tally_[game.status == GameRecord::kResigned ? "matches resigned" : "matches played out"];
    }
  }

 private:
  struct Seat {
    Client& client;
    Account account;
    Regular regular;
    // The moves last seen in the cache, by match id. Entries are never removed.
    std::map<std::string, int> movesSeen;
  };

  void join(const std::string& name, const std::string& rivalName) {
    // Braced initialisers are evaluated in order, so the device is drawn before the edition and a
    // seed repeats the same choices.
    Client& client = journeys::registered(world_, name,
                                          {.device = static_cast<support::DeviceKind>(dice_.between(0, 3)),
                                           .edition = dice_.oneIn(2) ? core::Edition::Free : core::Edition::Paid});
    const Account account{client.user().id, client.user().key, client.ui().config.is_premium};
    ledger_.open(account, client.user().inventory);
    seats_.push_back({client, account, Regular(client, rivalName, dice_)});
  }

  const std::string& server() const { return seats_[0].client.ui().config.server; }
  Ledger::Fetch fetch() {
    return [this](const platform::HttpRequest& request) { return world_.fetch(request); };
  }
  Holdings heldFor(const Seat& seat) { return holdingsOf(seat.account, server(), fetch()); }

  // Runs until either cache has a match in its third tab. The limit of two hours is simulated
  // time, and reaching it fails the run with the texts on both screens.
  void playUntilDecided(Weather& weather) {
    bool isDecided = false;
    for (Duration played{}; !isDecided; played += kStep) {
      if (played > 2h) fail("the match never ends: {} / {}", seats_[0].client.texts(), seats_[1].client.texts());
      weather.advance(kStep);
      for (Seat& seat : seats_) {
        if (!dice_.aboutEvery(300ms, kStep)) continue;
        const auto tabs = seat.client.services().db.GetTabledGames(seat.account.id);
        // Checked before the player taps, so each look at the cache is compared with the one
        // before it.
        checkNothingIsUndone(seat, tabs);
        isDecided |= !tabs[2].empty();
        // Once any match has shown in the cache, this player stops inviting for the rest of the
        // run.
        seat.regular.invites = seat.movesSeen.empty();
        seat.regular.act();
      }
    }
  }

  // The exchange stores the new count and returns the old one. A match seen for the first time
  // counts from 0; one seen at 5 moves and then at 4 fails, as 5 <= 4 is false.
  static void checkNothingIsUndone(Seat& seat, const services::TabledGames& tabs) {
    for (const auto& games : tabs) {
      for (const GameRecord& game : games) {
        require(std::exchange(seat.movesSeen[game.id], game.moves) <= game.moves, "a cached match has gone back");
      }
    }
  }

  // headHome takes one step at a time, so 300 ms pass between tries for screens and replies to
  // catch up.
  void goHome(Seat& seat, Weather& weather) {
    for (Duration waited{}; !headHome(seat.client, dice_); waited += 3 * kStep) {
      if (waited > 15min) fail("there is no way home from {}", seat.client.texts());
      weather.advance(3 * kStep);
    }
  }

  // A request that is still offered for retry is given up.
  void pollByResuming(Client& client) {
    while (client.device.native.alert()) client.device.native.dismissAlert();
    journeys::waitFor(client, core::scene::kGames);
    client.suspend();
    client.resume();
    world_.advance(1s, kStep);
  }

  void checkProgress(const Seat& seat) {
    const Holdings held = heldFor(seat);
    for (const GameRecord& game : held.games) {
      const auto cached = seat.client.services().db.GetGame(seat.account.id, game.id);
      // A match absent from the cache fails here too, before the optional is read.
      require(cached && progressOf(*cached) == progressOf(game), "a move has not shown by itself");
    }
    require(seat.client.user().inventory == held.inventory, "the stock shown is {}, not {}",
            describe(seat.client.user().inventory), describe(held.inventory));
  }

  // Equal totals, together with finding each of the server's matches by id, mean that the cache
  // holds no match besides these.
  void checkCache(const Seat& seat) {
    services::DbManager& db = seat.client.services().db;
    const Holdings held = heldFor(seat);
    const auto tabs = db.GetTabledGames(seat.account.id);
    require(tabs[0].size() + tabs[1].size() + tabs[2].size() == held.games.size(), "the cache has other matches");
    // A copy, since two fields are overwritten before the comparison.
    for (GameRecord game : held.games) {
      const GameRecord cached = db.GetGame(seat.account.id, game.id).value();
      game.user_id = seat.account.id;
      // The unread mark is the device's own as much as the server's.
      game.unread_messages = cached.unread_messages;
      const base::Json difference = base::Json::diff(core::toJson(cached), core::toJson(game));
      require(difference.empty(), "a cached match differs from the server's: {}", difference.dump());
    }
    const auto idOf = &core::InvitationRecord::id;
    // Only the ids are compared, but their order counts.
    require(std::ranges::equal(db.GetInvitations(seat.account.id), held.invitations, {}, idOf, idOf),
            "the cache has other invitations");
    const core::UserRecord user = db.GetCurrentUser().value();
    require(user.inventory == held.inventory && user.experience == held.experience, "the cache has another stock");
  }

  // The seats refer to dice_ and to clients of world_, so they are declared last and destroyed
  // first.
  Tally& tally_;
  Dice dice_;
  support::World world_;
  Ledger ledger_;
  std::vector<Seat> seats_;
};

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
  return soak::runSeeds(argc, argv, [](std::uint64_t seed, soak::Tally& tally) {
    using enum soak::Weather::Kind;
    // Seeds 0, 4, 8 and so on get gusts, where nothing is lost; the other three in four get
    // storms.
    soak::StormyMatch(seed, tally).play(seed % 4 == 0 ? Gusty : Stormy);
  });
}
