#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/form.h"
#include "services/db_manager.h"
#include "ui/context.h"

namespace services {

// Who is signed in. Its lifetime is renewed at every sign-in and sign-out, so what is tied to it is dropped when the
// user changes. Only this class writes `state.user`.
class Session : public engine::Scope {
 public:
  // Takes up the stored user, if that one has a key.
  Session(const uix::Context& ui, DbManager& db);

  bool isSignedIn() const { return state_.user.has_value(); }

  // An empty record while nobody is signed in.
  const core::UserRecord& user() const;

  // The games list, or the sign-in choice.
  std::string_view homeScene() const;

  // A form that begins with `user_id`.
  base::Form form() const;

  void signIn(core::UserRecord user);
  void signOut();

  // Changes the user and saves the record.
  void edit(const std::function<void(core::UserRecord&)>& change);

  // Saves a reply's `inventory`, with `lives_awarded_at`, `redeems` and `solo_rounds` where it has them. False, and
  // nothing is saved, when it has no `inventory`.
  bool storeStock(const base::Json& reply);

 private:
  core::RunState& state_;
  const platform::Clock& clock_;
  DbManager& db_;
};

}  // namespace services
