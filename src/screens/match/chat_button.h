#pragma once

#include <string>

#include "modals/chat_modal.h"
#include "screens/screen.h"

namespace screens {

// Opens the chat of `current_game` over `screen`, in the free edition only once it is paid for, and shows whether a
// message is unread.
class ChatButton : public engine::Group {
 public:
  // `onPaid` comes when the user's stock has changed.
  ChatButton(Group& parent, const Context& context, Group& screen, uix::Action onPaid);

  void update();

  // The opponent has written, and this is the notice of it.
  void onMessage(const std::string& notice);

 private:
  core::GameRecord& game() const { return *context_.ui.state.current_game; }
  void onTap();
  void offerChat();
  void enableChat();
  void open();

  const Context& context_;
  Group& screen_;
  uix::Action onPaid_;
  engine::Image* unreadBadge_ = nullptr;
  engine::Ref<uix::ChatModal> dialog_;
};

}  // namespace screens
