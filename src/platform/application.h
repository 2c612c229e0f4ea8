#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/geometry.h"

namespace platform {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger, in content coordinates.
struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Point position;
  // Where the finger went down.
  Point start;
};

struct LaunchOptions {
  bool fromLocalNotification = false;
};

// What the platform's event loop drives.
class Application {
 public:
  virtual ~Application() = default;

  // Once a frame, except while the app is suspended.
  virtual void advance(Duration elapsed) = 0;
  virtual void draw() = 0;

  virtual void onTouch(const Touch& touch) = 0;
  // A positive distance moves towards the end of a list.
  virtual void onWheel(Point position, float distance) = 0;
  // False leaves the key to the platform.
  virtual bool onBackKey() = 0;

  virtual void onSuspend() = 0;
  virtual void onResume() = 0;
  virtual void onOpen(const std::string& url) = 0;

  // Any notification. A push registration carries the device's token.
  virtual void onNotification(const std::optional<std::string>& token) = 0;
};

}  // namespace platform
