/*
 * Lists the friends stored for the user, with buttons for stats and removal, and lets the player
 * pick one. list() asks the service again and rebuilds the rows, both at the start and after a
 * removal. Picking a friend passes the id to the caller's callback, if there is one.
 */
#include "modals/friends_modal.h"

#include "core/translations.h"
#include "core/utils.h"
#include "modals/exp_bar.h"
#include "modals/player_row.h"
#include "modals/stats_modal.h"
#include "services/services.h"
#include "ui/style.h"

namespace uix {
namespace {

using services::FriendEntry;

class FriendsModal : public ModalWindow {
 public:
  FriendsModal(Group& parent, const DialogContext& context, FriendsModalOptions options)
      : ModalWindow(parent, context.modals, {.title = core::t("title.friends")}),
        context_(context),
        options_(std::move(options)),
        message_(content().add<engine::Text>({.string = "Add your friends from inside the games.",
                                              .font = {core::bold, 14},
                                              .color = kInk,
                                              .position = {kMiddle, 100}})),
        friends_(content().add<PlayerList>(324.0F)) {
    newExpBar(context.ui, content(), user().experience).position = {kMiddle, 10};
    list();
  }

 private:
  const core::UserRecord& user() const { return context_.services.session.user(); }

  void list() {
    std::vector<PlayerList::Row> rows;
    for (const FriendEntry& entry : context_.services.friends.Get(user().id)) {
      // Entry and id are copied into the callbacks, which run after the loop's entry is gone.
      rows.push_back(
          playerTableRow([this, entry](Group& row) { renderRow(row, entry); }, [this, id = entry.id] { choose(id); }));
    }
    // Has to come before show(), which is given the rows by move.
    message_.isVisible = rows.empty();
    friends_.show(std::move(rows));
  }

  void renderRow(Group& view, const FriendEntry& entry) {
    auto& row = view.add<PlayerRow>(context_, PlayerRow::Options{.playerId = entry.id});
    row.addButton("menu/delete_small_btn", [this, id = entry.id] { removeFriend(id); });
    row.addButton("menu/stats_big_btn", [this, id = entry.id] { statsFactory(context_, *parent(), id); });
    row.addTexts(core::Utils::Shorten(entry.name, 22));
  }

  // The id refers into the pressed button's callback, and list() replaces the rows, so nothing may
  // read it after that call.
  void removeFriend(const std::string& id) {
    context_.ui.audio.PlaySFX(core::Sound::TRASH);
    context_.services.friends.Remove(user().id, id);
    list();
  }

  // Without a callback, a tap closes the dialogs with no sound. Closing comes last, as the
  // callback and the id belong to this window.
  void choose(const std::string& id) {
    if (options_.onInvitation) {
      context_.ui.audio.PlaySFX(core::Sound::BUTTON_TAP);
      options_.onInvitation(id);
    }
    context_.modals.closeAllModals();
  }

  const DialogContext& context_;
  FriendsModalOptions options_;
  engine::Text& message_;
  PlayerList& friends_;
};

}  // namespace

ModalWindow& newFriendsModal(const DialogContext& context, engine::Group& parent, FriendsModalOptions options) {
  return parent.add<FriendsModal>(context, std::move(options));
}

}  // namespace uix
