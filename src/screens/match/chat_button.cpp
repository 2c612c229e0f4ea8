/*
 * Decides on each tap whether the chat opens at once, is offered for a price or is refused for
 * lack of stock. A purchase runs from the offer through enableChat to open, and the match then
 * remembers that its chat is enabled. The open dialog also steers incoming messages and the unread
 * badge.
 */
#include "screens/match/chat_button.h"

#include "services/services.h"

namespace screens {
namespace {

// Both alert texts spell out this price, so they have to change with it.
constexpr int kChatPrice = 3;

}  // namespace

ChatButton::ChatButton(Group& parent, const Context& context, Group& screen, uix::Action onPaid)
    : Group(parent), context_(context), screen_(screen), onPaid_(std::move(onPaid)) {
  add<uix::Button>({.images = uix::buttonFrames(context.ui, "score/chat_btn"),
                    .width = 44,
                    .height = 44,
                    .onRelease = uix::withTapSound(context.ui, [this] { onTap(); })});
  unreadBadge_ = &add<engine::Image>(context.ui.frame("badges/01"));
  unreadBadge_->position = {-17, -17};
  unreadBadge_->setScale(0.75);
}

void ChatButton::update() {
  unreadBadge_->isVisible = game().unread_messages > 0 && !dialog_;
}

void ChatButton::onMessage(const std::string& notice) {
  // An open dialog fetches the message itself, so there is no notice and nothing is marked unread.
  if (dialog_) return dialog_->getMessages(uix::ChatModal::Chime::Play);
  uix::newNotification(context_.ui, notice, uix::NotificationKind::Success, uix::NotificationSound::Chat);
  // A plain 1 is enough, as the badge only asks whether the number is above zero.
  game().unread_messages = 1;
  update();
}

void ChatButton::onTap() {
  if (context_.ui.config.is_premium || game().chat_enabled) return open();
  if (context_.services.session.user().inventory.brambits >= kChatPrice) return offerChat();
  context_.ui.platform.native.showAlert(
      {.title = "Chat",
       .message = "In Bramblix FREE, chatting costs 3 Brambits  (it's free in the paid version). You don't have enough "
                  "Brambits on your account.",
       .buttons = {"Ok"}});
}

void ChatButton::offerChat() {
  context_.ui.platform.native.showAlert(
      {.title = "Chat",
       .message =
           "In Bramblix FREE, chatting costs 3 Brambits per game (it's free in the paid version). Would you like "
           "to enable the chat?",
       .buttons = {"No", "YES"}},
      guard([this](platform::AlertAnswer answer) {
        if (answer == 1) enableChat();
      }));
}

void ChatButton::enableChat() {
  const auto onStock = [this](bool enabled) {
    // Reported even if the chat was not enabled, so the stock on display is refreshed in either
    // case.
    onPaid_();
    if (!enabled) return;
    game().chat_enabled = true;
    open();
  };
  context_.services.matches.enableChat(game().id, guard(onStock));
}

void ChatButton::open() {
  if (dialog_) return;
  dialog_ = uix::newChatModal(context_, screen_);
  // Must follow the assignment of `dialog_`, which is what hides the badge.
  update();
}

}  // namespace screens
