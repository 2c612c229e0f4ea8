#pragma once

#include <optional>

#include "desktop/desktop.h"

namespace desktop {

// Hands the mouse and the keyboard to the overlay, and what that leaves to the application.
class Input {
 public:
  Input(Desktop& desktop, platform::Application& application);

  // Tells it that the input read from now on came in since the last call.
  void startReading();
  void handle(const SDL_Event& event);
  void cancelTouch();

  // Switches the desktop's text input on while a field has the keyboard, and shows it where the caret is.
  void followCaret();

 private:
  struct Finger {
    Point start;
    Point position;
    bool isOnOverlay = false;
  };

  void press(const SDL_MouseButtonEvent& button);
  void moveFinger(TouchPhase phase, Point position);
  void turnWheel(const SDL_MouseWheelEvent& wheel);
  void pressKey(const SDL_KeyboardEvent& event);

  Desktop& desktop_;
  platform::Application& application_;
  bool hasBackKey_;
  // The frames that were on the screen before what is being read came in, and the count at the last startReading.
  int framesSeen_ = 0;
  int framesAtLastRead_ = 0;
  std::optional<Finger> finger_;
  std::optional<Rect> caret_;
};

}  // namespace desktop
