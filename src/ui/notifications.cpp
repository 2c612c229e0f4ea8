/*
 * Shows queued messages one at a time. An entry stays at the front of the queue while its
 * Notification is on the stage; that slides in, plays its sound, waits, slides out and closes, and
 * its callback then pops the entry and shows the next. A touch closes it early through the same
 * close().
 */
#include "ui/notifications.h"

#include <algorithm>

#include "engine/shapes.h"
#include "engine/text.h"

namespace uix {
namespace {

constexpr float kTextInset = 50;
constexpr float kTextWidth = 220;
constexpr float kTextHeight = 50;

// Its origin is the middle of its top edge.
class Notification : public engine::Group {
 public:
  Notification(Group& parent, const Context& ui, const Notifications::Entry& entry, std::function<void()> onClosed)
      : Group(parent), ui_(ui), sound_(entry.sound), onClosed_(std::move(onClosed)) {
    build(entry);
    // hiddenY() depends on the height, so build() has to come first.
    position = {ui.device.centerX + 0.5F, hiddenY()};
    alpha = 0;
    onTouch = [this](const Touch& touch) { return handleTouch(touch); };
    // A dialog may be put on the stage while this shows.
    eachFrame([this](Duration) { toFront(); });
    slideIn();
  }

 private:
  void build(const Notifications::Entry& entry) {
    const bool isError = entry.kind == NotificationKind::Error;
    auto& background = add<engine::Image>(
        ui_.frame(isError ? "notifications/notification_error" : "notifications/notification_success"));
    background.anchor = kTop;
    auto& text = add<engine::Text>({.string = entry.text, .font = {core::bold, 14}, .width = kTextWidth});
    // The server's texts can run to any length.
    text.setScale(kTextHeight / std::max(kTextHeight, text.height()));
    // Placed once the scale is set, which is 50 / 80 = 0.625 for a text 80 high and 1 for one of
    // 50 or less.
    text.place(kLeft, background.bounds().at(kLeft) + Point{kTextInset, 0});
  }

  // The origin is on the top edge, so this puts the bottom edge just at the top of the screen.
  float hiddenY() const { return ui_.device.screenT - height(); }

  // Only a finger going down closes it, so that the rest of that touch cannot close the next one.
  bool handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) close();
    return true;
  }

  void slideIn() {
    const float shownY = ui_.device.screenT + ui_.device.statusBarHeight + 1;
    transition({.time = 150ms, .y = shownY, .alpha = 1, .onComplete = [this] {
                  playSound();
                  slideOut();
                }});
  }

  void playSound() {
    if (sound_ == NotificationSound::None) return;
    ui_.audio.PlaySFX(sound_ == NotificationSound::Chat ? core::Sound::CHAT_MESSAGE : core::Sound::POP_NOTIFICATION);
  }

  void slideOut() {
    // Untouched, a notification thus lasts 150 + 2700 + 200 ms, about three seconds.
    transition({.time = 200ms, .delay = 2700ms, .y = hiddenY(), .alpha = 0, .onComplete = [this] { close(); }});
  }

  // Each call pops one queue entry through onClosed_, so it has to run once for each notification.
  void close() {
    remove();
    onClosed_();
  }

  const Context& ui_;
  NotificationSound sound_;
  std::function<void()> onClosed_;
};

}  // namespace

void Notifications::add(const Context& ui, Entry entry) {
  queue_.push_back(std::move(entry));
  // A size of 1 means that nothing was showing; otherwise the callback in showFirst() gets to the
  // entry in its turn.
  if (queue_.size() == 1) showFirst(ui);
}

void Notifications::showFirst(const Context& ui) {
  ui.stage.root().add<Notification>(ui, queue_.front(), [this, &ui] {
    queue_.pop_front();
    if (!queue_.empty()) showFirst(ui);
  });
}

void newNotification(const Context& ui, std::string text, NotificationKind kind, NotificationSound sound) {
  ui.notifications.add(ui, {std::move(text), kind, sound});
}

}  // namespace uix
