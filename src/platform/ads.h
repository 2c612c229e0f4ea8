#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/geometry.h"

namespace platform {

enum class AdEvent { Received, NotReceived, Closed };

// An ad lies above the scenes and never shows by itself. Destroying it hides it and silences its listener, which may
// do so itself.
class Ad {
 public:
  virtual ~Ad() = default;

  virtual void load() = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  // `appIds` is keyed by platform name.
  virtual void startSession(const std::map<std::string, std::string>& appIds, bool testMode) = 0;

  virtual std::unique_ptr<Ad> createFullscreen(std::function<void(AdEvent)> listener) = 0;
  virtual std::unique_ptr<Ad> createBanner(Rect frame, std::function<void(AdEvent)> listener) = 0;
};

}  // namespace platform
