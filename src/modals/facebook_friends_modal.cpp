/*
 * Shows a list of friends that three tabs or a name search narrow down. Both ways end in list(),
 * which tests each friend against a filter and turns the matches into rows. The rows are drawn by
 * callbacks that refer to elements of friends_ instead of copying them. A friend who has the game
 * gets a challenge and a stats button, the others an invitation, and the replies to these come
 * back later through guarded callbacks.
 */
#include "modals/facebook_friends_modal.h"

#include <algorithm>

#include "base/text.h"
#include "core/translations.h"
#include "core/utils.h"
#include "modals/player_row.h"
#include "modals/stats_modal.h"
#include "services/services.h"
#include "ui/style.h"
#include "ui/text_field.h"

namespace uix {
namespace {

using services::SocialFriend;
// An empty one lets everybody through.
using Filter = std::function<bool(const SocialFriend&)>;

constexpr float kFilterY = 30;
constexpr float kTabsY = 72;

// Texts in a row, of which at most one is selected. Its origin is the left end of its middle line.
class TextTabs : public engine::Group {
 public:
  explicit TextTabs(Group& parent) : Group(parent) {}

  // Tabs have to be added from left to right, as each starts 12 after the right end of the label
  // before it. The index is taken before the label is pushed, so it is the label's own.
  void addTab(std::string label, Action onPress) {
    constexpr float kGap = 12;
    const float left = labels_.empty() ? 0 : labels_.back()->bounds().right() + kGap;
    auto& tab = add<Group>();
    auto& text = tab.add<engine::Text>(
        {.string = std::move(label), .font = {core::bold, 13}, .color = kInk, .anchor = kLeft, .position = {left, 0}});
    tab.add<engine::Rectangle>(Rect::around(text.position, {text.width(), 32}, kLeft));
    // Later phases of the touch are answered with true as well but do nothing, so one press
    // selects once.
    tab.onTouch = [this, index = labels_.size(), onPress = std::move(onPress)](const Touch& touch) {
      if (touch.phase != TouchPhase::Began) return true;
      select(index);
      onPress();
      return true;
    };
    labels_.push_back(&text);
  }

  // An empty optional equals no index, so it turns every label back to ink.
  void select(std::optional<std::size_t> selected) {
    constexpr Color kOrange{252, 165, 56};
    for (std::size_t index = 0; index < labels_.size(); ++index) {
      labels_[index]->color = index == selected ? kOrange : kInk;
    }
  }

 private:
  std::vector<engine::Text*> labels_;
};

// The disabled colour cannot be read on bright enamel.
void darken(Button& button) {
  // Sent behind what the face already holds, so that the label stays on top of it.
  auto& veil = button.face().add<engine::Rectangle>(Rect::around({0, -1.5}, {60, 30}), Color{42, 18, 8, 205});
  veil.cornerRadius = 9;
  veil.toBack();
}

class FacebookFriendsModal : public ModalWindow {
 public:
  FacebookFriendsModal(Group& parent, const DialogContext& context, FacebookFriendsModalOptions options)
      : ModalWindow(parent, context.modals, {"Facebook Friends", std::move(options.callback)}),
        context_(context),
        ui_(context.ui),
        friends_(std::move(options.friends)),
        username_(newTextField(ui_, content(),
                               {.text = core::t("placeholder.filter"), .width = 175, .position = {98, kFilterY}})),
        tabs_(content().add<TextTabs>()),
        list_(content().add<PlayerList>(304.0F)) {
    newButton(ui_, content(),
              {.images = buttonFrames(ui_, "modals/update_btn"),
               .label = core::t("btn.search"),
               .fontSize = 14,
               .position = {242, kFilterY},
               .onRelease = withTapSound(ui_, [this] { search(); })});
    addTabs();
    // The empty filter lists everybody, in line with the tab that addTabs() has just selected.
    list({});
  }

 private:
  void willClose() override { ui_.platform.native.hideKeyboard(); }

  void addTabs() {
    // The place of the third tab, counted from 0. It has to follow the order of the addTab() calls
    // below.
    constexpr std::size_t kShowAll = 2;
    addTab("facebook.playing_friends", [](const SocialFriend& person) { return person.installed; });
    addTab("facebook.non_playing_friends", [](const SocialFriend& person) { return !person.installed; });
    addTab("facebook.show_all", {});
    tabs_.select(kShowAll);
    // Comes after the tabs are added, because centring depends on the width of all the labels.
    tabs_.place(kCenter, {kMiddle, kTabsY});
  }

  // Resets the search field, so that a typed name does not stay beside a list that the tab has
  // filtered. The filter is kept in the callback for later presses.
  void addTab(std::string_view key, Filter filter) {
    tabs_.addTab(core::t(key), withTapSound(ui_, [this, filter = std::move(filter)] {
                   username_.reset();
                   ui_.platform.native.hideKeyboard();
                   list(filter);
                 }));
  }

  // A search looks through all friends and not just those of the last tab, which is why no tab
  // stays selected.
  void search() {
    ui_.platform.native.hideKeyboard();
    tabs_.select(std::nullopt);
    if (username_.isEmpty()) return list({});
    // Both sides are lowered and a match may lie anywhere in the name: "ann" finds "Joanna".
    list([text = base::lower(username_.text())](const SocialFriend& person) {
      return base::lower(person.name).find(text) != std::string::npos;
    });
  }

  // A filter that lets nobody through brings an error message and the full list instead. The call
  // to itself happens once at most, since the empty filter skips this test.
  void list(const Filter& filter) {
    if (filter && std::ranges::none_of(friends_, filter)) {
      newNotification(ui_, core::t("label.empty_search"), NotificationKind::Error);
      return list({});
    }
    std::vector<PlayerList::Row> rows;
    for (const SocialFriend& person : friends_) {
      if (!filter || filter(person)) {
        // This refers to the element in friends_, not to the loop's variable, so it stays good
        // after the loop.
        rows.push_back(playerTableRow([this, &person](Group& row) { renderRow(row, person); }));
      }
    }
    list_.show(std::move(rows));
    list_.scrollTo(0);
  }

  void renderRow(Group& view, const SocialFriend& person) {
    auto& row = view.add<PlayerRow>(context_, PlayerRow::Options{.playerId = person.id, .isSocial = true});
    if (person.installed) {
      addChallengeButton(row, person.id);
      row.addButton("menu/stats_btn",
                    withTapSound(ui_, [this, &person] { statsFactory(context_, *parent(), person.id); }));
    } else {
      addInviteButton(row, person.id);
    }
    row.addTexts(core::Utils::Shorten(person.name, 18));
  }

  void addChallengeButton(PlayerRow& row, const std::string& id) {
    services::Services& services = context_.services;
    Button& button = row.addButton("modals/challenge_now_btn", {});
    WrappedText& label = newWrappedText(
        ui_, button.face(),
        {.string = core::t("facebook.challenge_now"), .limit = 9, .font = core::bold, .align = engine::Align::Center});
    label.place(kCenter, {0, -1.5});
    // One handler serves two cases: the stored record, looked up at once so that a friend invited
    // earlier starts out disabled, and the reply to a press. False leaves the button enabled for
    // another try.
    const auto onReply = button.guard([&button, &label](bool invited) {
      button.isDisabled = invited;
      if (!invited) return;
      label.setDisabledColor();
      darken(button);
    });
    onReply(services.db.HasInvited(services.session.user().id, id));
    button.onRelease =
        withTapSound(ui_, [&services, id, onReply] { services.invitations.ChallengePlayer(id, onReply); });
  }

  void addInviteButton(PlayerRow& row, const std::string& id) {
    Button& button = row.addButton({.images = buttonFrames(ui_, "modals/invite_to_join_btn"),
                                    .label = core::t("facebook.invite_to_join"),
                                    .fontSize = 12});
    // The button is checked apart from the window, because a new search can replace the rows while
    // the request runs. The success message then still appears, and just the button is left alone.
    // An empty result changes nothing, so the player can press again.
    const auto onResult = guard([this, shown = engine::Ref(button)](const std::optional<std::string>& request) {
      if (!request) return;
      newNotification(ui_, core::t("notification.facebook_invitation_success"));
      if (!shown) return;
      shown->alpha = 0.5;
      shown->isDisabled = true;
    });
    button.onRelease =
        withTapSound(ui_, [this, id, onResult] { context_.services.face.FaceInviteFriends(id, onResult); });
  }

  // Members are set up in this order, and username_ needs ui_ before it.
  const DialogContext& context_;
  const Context& ui_;
  // Row callbacks refer to these elements, so the vector must stay unchanged while the window
  // lives.
  const std::vector<SocialFriend> friends_;
  TextField& username_;
  TextTabs& tabs_;
  PlayerList& list_;
};

}  // namespace

ModalWindow& newFacebookFriendsModal(const DialogContext& context, engine::Group& parent,
                                     FacebookFriendsModalOptions options) {
  return parent.add<FacebookFriendsModal>(context, std::move(options));
}

}  // namespace uix
