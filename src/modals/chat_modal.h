#pragma once

#include <string>
#include <vector>

#include "engine/scroll_view.h"
#include "modals/dialog_context.h"
#include "modals/modal_window.h"
#include "ui/text_field.h"

namespace uix {

// The conversation of `current_game`, newest message first, under a field to write the next.
class ChatModal : public ModalWindow {
 public:
  enum class Chime { Silent, Play };

  ChatModal(Group& parent, const DialogContext& context);

  // Marks the match as read and loads its messages.
  void getMessages(Chime chime);

 private:
  void willClose() override;
  void send();
  void draw();
  float drawMessage(const core::ChatMessage& message, float top);

  const DialogContext& context_;
  std::string gameId_;
  std::string opponentName_;
  std::vector<core::ChatMessage> messages_;
  TextField& field_;
  engine::ScrollView& conversation_;
};

ChatModal& newChatModal(const DialogContext& context, engine::Group& parent);

}  // namespace uix
