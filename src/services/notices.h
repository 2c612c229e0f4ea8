#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene.h"
#include "ui/context.h"

// The ways in which the services tell their callers and the player something.
namespace services {

// Calls a listener that its caller may have left empty. It calls a copy, so the listener may replace itself.
template <class Listener, class... Args>
void tell(const Listener& listener, const Args&... args) {
  if (const Listener copy = listener) copy(args...);
}

void setIndicator(const uix::Context& ui, bool shown);

// Both show nothing for an empty text.
void notifySuccess(const uix::Context& ui, std::string text,
                   uix::NotificationSound sound = uix::NotificationSound::Pop);
void notifyError(const uix::Context& ui, std::string text);

// What is said of a reply that makes no sense.
std::string generalFailure();

// An alert with one button. The title and the button are translation keys.
struct Notice {
  std::string_view title = "alert.error_title";
  std::string message;
  std::string_view button = "alert.ok_button";
  std::function<void()> onClosed;
};

void showNotice(const uix::Context& ui, Notice notice);

// Builds the scene afresh, also when it is the one showing.
void goThroughTransit(engine::SceneManager& scenes, std::string_view name);

}  // namespace services
