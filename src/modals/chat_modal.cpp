/*
 * Shows the messages of one match in a scroll view and sends new ones from a field above it.
 * Loading and sending both change `messages_` and then call `draw`, which discards all entries and
 * lays them out again from the top. A sent message joins the list at once, without waiting for the
 * service, and the next load replaces the whole list. The match's id and the opponent's name are
 * copied when the window opens, so it stays with that match if `current_game` changes.
 */
#include "modals/chat_modal.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "core/translations.h"
#include "core/utils.h"
#include "modals/avatar.h"
#include "services/notices.h"
#include "services/services.h"

namespace uix {
namespace {

constexpr Size kConversation{308, 292};
constexpr float kMargin = 10;
constexpr float kGap = 6;

constexpr float kBubbleWidth = 244;
constexpr float kTextWidth = 220;
constexpr float kTextTop = 21;

std::string timeOf(const core::ChatMessage& message, const platform::Clock& clock) {
  const std::tm time = clock.localTime(message.when);
  std::array<char, 64> text{};
  // strftime returns the length that it wrote. A date too long for the 64 characters gives 0, and
  // so an empty text.
  return core::_m({text.data(), std::strftime(text.data(), text.size(), core::t("date").c_str(), &time)});
}

// Centred on x = 0, with its tail on the left.
engine::Group& addBubble(const Context& ui, engine::Group& parent, float textHeight) {
  auto& bubble = parent.add<engine::Group>();
  auto& top = bubble.add<engine::Image>(ui.frame("modals/chat_bubble_top"));
  auto& middle = bubble.add<engine::Image>(ui.frame("modals/chat_bubble_mid"));
  auto& bottom = bubble.add<engine::Image>(ui.frame("modals/chat_bubble_bottom"));
  // Only the middle piece stretches: a text 60 high makes it 56, and a short text leaves it at its
  // own height. This comes before the placing, as the bottom piece hangs from its lower edge.
  middle.size.height = std::max(middle.size.height, textHeight - 4);
  top.place(kTop, {});
  middle.place(kTop, top.bounds().at(kBottom));
  bottom.place(kTop, middle.bounds().at(kBottom));
  return bubble;
}

// The time follows the name's right edge, so the name is made first; its width limit keeps a long
// one from pushing the time out of the bubble.
void addByline(engine::Group& entry, std::string name, std::string time, float left) {
  auto& sender = entry.add<ShadowText>({.string = std::move(name),
                                        .font = core::bold,
                                        .textColor = Color{255, 170, 64},
                                        .shrinkToWidth = 150,
                                        .anchor = kLeft,
                                        .position = {left, 12.5}});
  entry.add<ShadowText>({.string = std::move(time),
                         .font = core::normal,
                         .fontSize = 9,
                         .textColor = Color{170, 214, 220},
                         .anchor = kLeft,
                         .position = {sender.bounds().right() + 6, 13.5}});
}

}  // namespace

ChatModal::ChatModal(Group& parent, const DialogContext& context)
    : ModalWindow(parent, context.modals, {.title = core::t("title.chat")}),
      context_(context),
      gameId_(context.ui.state.current_game->id),
      opponentName_(core::Utils::Shorten(context.ui.state.current_game->opponent_name, 16)),
      field_(newTextField(context.ui, content(),
                          {.text = core::t("placeholder.message"), .width = 276, .position = {kMiddle, 29}})),
      conversation_(content().add<engine::ScrollView>(kConversation)) {
  content().add<Button>({.images = buttonFrames(context.ui, "modals/wide_btn"),
                         .label = core::t("btn.send"),
                         .fontSize = 16,
                         .position = {kMiddle, 71},
                         .onRelease = withTapSound(context.ui, [this] { send(); })});
  conversation_.place(kBottom, kBody.at(kBottom));
  // Placed from the top of the conversation, which therefore has to be in position already.
  content().add<engine::Image>(context.ui.frame("modals/divider")).position =
      conversation_.bounds().at(kTop) - Point{0, 4};
  getMessages(Chime::Silent);
}

void ChatModal::getMessages(Chime chime) {
  const auto onMessages = [this, chime](const std::vector<core::ChatMessage>& messages) {
    messages_ = messages;
    draw();
    // The sound comes with the messages, after they are drawn, not with the request.
    if (chime == Chime::Play) context_.ui.audio.PlaySFX(core::Sound::CHAT_MESSAGE);
  };
  context_.services.chat.getMessages(gameId_, guard(onMessages));
}

void ChatModal::willClose() {
  context_.ui.platform.native.hideKeyboard();
}

void ChatModal::send() {
  const Context& ui = context_.ui;
  if (field_.isEmpty()) {
    return services::showNotice(
        ui, {.title = "alert.required_field_title", .message = core::t("alert.must_write_something_message")});
  }
  const std::string text = field_.text();
  // The list runs from newest to oldest, hence the front. With the player's own id the entry is
  // drawn as their own.
  messages_.insert(messages_.begin(), {text, context_.services.session.user().id, ui.platform.clock.now()});
  draw();
  ui.platform.native.hideKeyboard();
  // The text stays in the field until the service calls back.
  context_.services.chat.send(gameId_, text, guard([this] { field_.reset(); }));
}

void ChatModal::draw() {
  conversation_.content().removeChildren();
  float top = kMargin;
  // `top` is the running edge: the first entry starts at 10, and each one after it 6 below the end
  // of the last. With no messages the content is just 10 high.
  for (const core::ChatMessage& message : messages_) top = drawMessage(message, top) + kGap;
  conversation_.setContentHeight(top);
  conversation_.scrollTo(0);
}

// Returns where the entry ends.
float ChatModal::drawMessage(const core::ChatMessage& message, float top) {
  const Context& ui = context_.ui;
  const bool isOwn = message.from == context_.services.session.user().id;
  // The sign mirrors the whole layout: the player's own picture is on the left, the opponent's on
  // the right.
  const float towardsPicture = isOwn ? -1 : 1;
  auto& entry = conversation_.content().add<Group>();
  // The shift by 22 makes room for the picture. With the width of 308, the player's own bubble
  // spans 54 to 298 and the opponent's 10 to 254.
  entry.position = {kConversation.width / 2 - towardsPicture * 22, top};

  auto& picture = entry.add<Group>();
  newAvatar(context_, picture, message.from, {});
  picture.setScale(0.85F);
  picture.position = {towardsPicture * (kBubbleWidth / 2 + 23), 22};

  // The tail takes its room from the side of the picture.
  const float left = -kTextWidth / 2 - towardsPicture * 3.5F;
  addByline(entry, isOwn ? core::t("name.you") : opponentName_, timeOf(message, ui.platform.clock), left);
  auto& text = entry.add<engine::Text>({.string = message.msg,
                                        .font = {core::normal, 14},
                                        .width = kTextWidth,
                                        .anchor = kTopLeft,
                                        .position = {left, kTextTop}});

  // The bubble needs the height of the text, so it is added after it and then has to go behind it.
  auto& bubble = addBubble(ui, entry, text.height());
  // Turns the tail to the picture: 1 keeps it on the left, -1 flips it to the right. The text is
  // not in the bubble's group, so it is not mirrored.
  bubble.scale.x = -towardsPicture;
  bubble.toBack();
  return top + bubble.height();
}

ChatModal& newChatModal(const DialogContext& context, engine::Group& parent) {
  return parent.add<ChatModal>(context);
}

}  // namespace uix
