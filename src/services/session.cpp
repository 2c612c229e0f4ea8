/*
 * Holds the signed-in user in the shared `RunState` and writes each change to the database.
 * Sign-in, edits and stock replies all end in `SaveUser`, whose result replaces the record in
 * memory. Without a user, reads get an empty record and edits do nothing.
 */
#include "services/session.h"

#include "core/record_json.h"

namespace services {

Session::Session(const uix::Context& ui, DbManager& db)
    : Scope(ui.stage.scheduler()), state_(ui.state), clock_(ui.platform.clock), db_(db) {
  state_.user = db_.GetCurrentUser();
  if (state_.user && state_.user->key.empty()) state_.user.reset();
}

const core::UserRecord& Session::user() const {
  static const core::UserRecord kNobody;
  return state_.user ? *state_.user : kNobody;
}

std::string_view Session::homeScene() const {
  return isSignedIn() ? core::scene::kGames : core::scene::kLoginSelect;
}

base::Form Session::form() const {
  return base::Form().add("user_id", user().id);
}

void Session::signIn(core::UserRecord user) {
  renew();
  user.active = true;
  user.last_login = clock_.now();
  state_.user = db_.SaveUser(user);
}

void Session::signOut() {
  renew();
  // `Logout` is given the record, so the user is cleared only afterwards.
  db_.Logout(user());
  state_.user.reset();
}

void Session::edit(const std::function<void(core::UserRecord&)>& change) {
  if (!state_.user) return;
  change(*state_.user);
  state_.user->active = true;
  state_.user = db_.SaveUser(*state_.user);
}

bool Session::storeStock(const base::Json& reply) {
  const auto inventory = core::inventoryFrom(base::memberOf(reply, "inventory"));
  if (!inventory) return false;
  edit([&](core::UserRecord& user) {
    // The inventory is replaced whole; the other fields keep their old value when the reply lacks
    // them.
    user.inventory = *inventory;
    user.lives_awarded_at = core::timeAt(reply, "lives_awarded_at").value_or(user.lives_awarded_at);
    user.redeems = base::asTexts(base::memberOf(reply, "redeems")).value_or(user.redeems);
    user.solo_rounds = core::countAt(reply, "solo_rounds").value_or(user.solo_rounds);
  });
  return true;
}

}  // namespace services
