/*
 * Builds the settings menu and the new-game menu of the games list as lists of entries, each with
 * an icon, a label and an action. Both menus pass through openMenu, which adds the tap sound and
 * colours the first entry before showing the modal. An entry made by closingItem asks for the menu
 * to be closed on release, while one made by item does not. The actions run after the opening
 * function has returned, so the context and the screen they refer to must outlive the menu, and
 * the listener is copied into them.
 */
#include "screens/games_list/menus.h"

#include "core/translations.h"
#include "modals/audio_n_game_setup_modal.h"
#include "modals/device_settings_modal.h"
#include "modals/facebook_friends_modal.h"
#include "modals/friends_modal.h"
#include "modals/help_modal.h"
#include "modals/modal_menu.h"
#include "modals/profile_modal.h"
#include "modals/search_modal.h"
#include "modals/web_modal.h"
#include "screens/share_post.h"
#include "services/notices.h"
#include "services/services.h"

namespace screens {
namespace {

using core::t;
using Items = std::vector<uix::ModalMenuItem>;

// Adds no tap sound of its own: openMenu wraps the action of every entry, and wrapping it here as
// well would play the sound twice.
uix::ModalMenuItem item(std::string icon, std::string label, uix::Action onRelease) {
  return {
      .row = {.icon = std::move(icon), .label = std::move(label), .hasArrow = true, .onRelease = std::move(onRelease)}};
}

uix::ModalMenuItem closingItem(std::string icon, std::string label, uix::Action onRelease) {
  uix::ModalMenuItem closing = item(std::move(icon), std::move(label), std::move(onRelease));
  closing.closeModalOnRelease = true;
  return closing;
}

// `items` must hold at least one entry, as the first is coloured without a check. It is taken by
// value so that each action can be moved out, wrapped and put back.
void openMenu(const Context& context, engine::Group& screen, std::string title, Items items) {
  items.front().row.textColor = Color{255, 201, 107};
  for (uix::ModalMenuItem& entry : items) {
    entry.row.onRelease = uix::withTapSound(context.ui, std::move(entry.row.onRelease));
  }
  uix::newModalMenu(context.modals, screen, {.title = std::move(title), .buttons = std::move(items), .isSocial = true});
}

void addIosItems(const Context& context, Items& items) {
  const uix::WebModalOptions video{t("settings_menu.tutorial_video"), context.ui.config.web_site + "/tutorial_ios"};
  // `video` is copied into the action because the local is gone by the time the entry is released.
  items.push_back(item("tutorial_video", video.title, [&context, video] { uix::newWebModal(context.modals, video); }));
  items.push_back({.row = {.icon = "gamecenter", .label = t("settings_menu.gamecenter_label"), .onRelease = [&context] {
                             context.services.achievements.Show();
                           }}});
}

// Nothing opens until the friends have arrived, so the busy indicator is switched on first to
// cover the wait.
void showFacebookFriendModal(const Context& context, engine::Group& screen, const uix::Action& onClose) {
  services::setIndicator(context.ui, true);
  context.services.face.FaceGetFriends(
      screen.guard([&context, &screen, onClose](const std::vector<services::SocialFriend>& friends) {
        uix::newFacebookFriendsModal(context, screen, {friends, onClose});
      }));
}

void postInvitation(const Context& context) {
  sharePost(context, t("twitter.default_message", {{"me", context.services.session.user().short_name}}));
}

}  // namespace

// Entries appear in the order they are pushed: profile, game setup, device settings on Android,
// support, how to play, then the iOS pair.
void openSettingsMenu(const Context& context, engine::Group& screen) {
  Items items{
      item("user", t("settings_menu.edit_label"), [&] { uix::newProfileModal(context, screen); }),
      item("settings", t("settings_menu.game_setup_label"), [&] { uix::newAudioNGameSetupModal(context, screen); }),
  };
  // No space is put between the two parts, so the translated text has to bring its own. This
  // relies on the profile entry being first.
  items.front().row.description = t("settings_menu.logged_in_description") + context.services.session.user().short_name;
  if (context.ui.device.android) {
    items.push_back(item("device_settings", t("settings_menu.android_title"),
                         [&] { uix::newDeviceSettingsModal(context, screen); }));
  }
  items.push_back(closingItem("support", t("android.debug_button_title"), [&] { uix::newHelpModal(context, screen); }));
  items.push_back(
      closingItem("help", t("settings_menu.how_to_play"), [&] { context.scenes.gotoScene(core::scene::kTutorial); }));
  if (context.ui.device.ios) addIosItems(context, items);
  openMenu(context, screen, t("settings_menu.title"), std::move(items));
}

void openNewGameMenu(const Context& context, engine::Group& screen, const NewGameListener& listener) {
  services::Services& services = context.services;
  // Shared by the friends and the search modals. It holds its own copy of the listener, since the
  // reply comes after this function is done, and it stays silent towards the listener when no
  // invitation was made.
  const auto challenge = [&services, listener](const std::string& playerId) {
    services.invitations.ChallengePlayer(playerId, [listener](bool invited) {
      if (invited) listener.onInvitationsChanged();
    });
  };
  openMenu(
      context, screen, "New Game",
      {
          closingItem("facebook", "Facebook Friends",
                      [&, listener] { showFacebookFriendModal(context, screen, listener.onInvitationsChanged); }),
          closingItem("random", "Random Opponent",
                      [&, listener] { services.invitations.ChallengeRandom(listener.randomListener); }),
          item("friend", "Friend", [&, challenge] { uix::newFriendsModal(context, screen, {challenge}); }),
          item("search", "Search for Players", [&, challenge] { uix::newSearchModal(context, screen, {challenge}); }),
          item("twitter", "Post invite on Twitter", [&] { postInvitation(context); }),
          item("link", "Solo Round", [&, listener] { services.soloRounds.SoloRound(screen, listener.onStockChanged); }),
      });
}

}  // namespace screens
