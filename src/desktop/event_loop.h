#pragma once

#include <chrono>

#include "desktop/desktop.h"
#include "desktop/input.h"

namespace desktop {

class EventLoop {
 public:
  EventLoop(Desktop& desktop, platform::Application& application);

  // Until the window is closed or the application asks to leave. It leaves suspended, as an app on a phone does.
  void run();

  // Takes the waiting events, then shows one frame or, while suspended, rests a moment.
  void step();

 private:
  using Time = std::chrono::steady_clock::time_point;

  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void suspend();
  void resume();
  void showFrame();
  void waitForNextFrame();

  Desktop& desktop_;
  platform::Application& application_;
  Input input_;
  bool isSuspended_ = false;
  Time lastFrame_;
  Time nextFrame_;
};

}  // namespace desktop
