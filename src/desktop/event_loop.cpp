#include "desktop/event_loop.h"

#include <thread>
#include <utility>

namespace desktop {
namespace {

using std::chrono::steady_clock;

// A longer stall is the machine's fault, and must not run down the player's clock.
constexpr Duration kLongestStep = 250ms;
constexpr Duration kRestWhileSuspended = 50ms;

}  // namespace

EventLoop::EventLoop(Desktop& desktop, platform::Application& application)
    : desktop_(desktop),
      application_(application),
      input_(desktop, application),
      lastFrame_(steady_clock::now()),
      nextFrame_(lastFrame_) {}

void EventLoop::run() {
  while (!desktop_.system.exitRequested()) step();
  suspend();
}

void EventLoop::step() {
  SDL_Event event;
  input_.startReading();
  while (!desktop_.system.exitRequested() && SDL_PollEvent(&event)) handle(event);
  // Requests under way go on while the app is suspended; their replies wait for it.
  desktop_.http.transfer();
  if (isSuspended_) {
    std::this_thread::sleep_for(kRestWhileSuspended);
  } else if (!desktop_.system.exitRequested()) {
    showFrame();
    waitForNextFrame();
  }
  desktop_.notifications.save();
}

void EventLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: desktop_.system.requestExit(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    default: input_.handle(event); break;
  }
  input_.followCaret();
}

void EventLoop::handleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: desktop_.window.onResized(); break;
    case SDL_WINDOWEVENT_EXPOSED: desktop_.presenter.onExposed(); break;
    case SDL_WINDOWEVENT_MINIMIZED: suspend(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: resume(); break;
    default: break;
  }
}

void EventLoop::suspend() {
  if (std::exchange(isSuspended_, true)) return;
  input_.cancelTouch();
  application_.onSuspend();
  desktop_.mixer.pause();
}

void EventLoop::resume() {
  if (!std::exchange(isSuspended_, false)) return;
  lastFrame_ = steady_clock::now();
  desktop_.mixer.resume();
  application_.onResume();
}

void EventLoop::showFrame() {
  desktop_.http.deliver();
  if (desktop_.notifications.takeDue(desktop_.clock.now())) application_.onNotification(std::nullopt);

  const Time now = steady_clock::now();
  const Duration elapsed = std::min(duration_cast<Duration>(now - std::exchange(lastFrame_, now)), kLongestStep);
  application_.advance(elapsed);
  desktop_.overlay.stage().advance(elapsed);
  desktop_.draw(application_);

  desktop_.mixer.update();
  input_.followCaret();
}

// For displays without vertical sync. A little quicker than the display, it stays out of the way of those with.
void EventLoop::waitForNextFrame() {
  nextFrame_ = std::max(nextFrame_ + Duration(1s) / (desktop_.window.refreshRate() + 1), steady_clock::now());
  std::this_thread::sleep_until(nextFrame_);
}

}  // namespace desktop
