#pragma once

#include "platform/clock.h"
#include "platform/native.h"
#include "platform/random.h"
#include "platform/system.h"

namespace platform {

class AdNetwork;
class Analytics;
class Canvas;
class GameNetwork;
class Http;
class Mixer;
class Notifications;
class SocialNetwork;
class Store;

// Everything that a device offers. A port supplies these and drives an Application.
struct Platform {
  Clock& clock;
  Random& random;
  System& system;
  Canvas& canvas;
  Mixer& mixer;
  Native& native;
  Http& http;
  Notifications& notifications;
  Store& store;
  GameNetwork& gameNetwork;
  SocialNetwork& socialNetwork;
  AdNetwork& ads;
  Analytics& analytics;
};

}  // namespace platform
