#pragma once

#include <string_view>
#include <vector>

#include "engine/assets.h"
#include "engine/node.h"
#include "platform/random.h"

namespace engine {

// A value over a particle's life. It changes by `rise` a second until `turnsAfter`, and by `fall` a second from then.
struct Envelope {
  float start = 1;
  // Up to this much is added to a particle's start.
  float variation = 0;
  float rise = 0;
  float fall = 0;
  Duration turnsAfter{};
};

struct ParticleType {
  // A loose image.
  std::string_view image;
  Size size;
  Anchor pivot = kCenter;
  // Particles start anywhere within this distance of the emitter.
  float emissionRadius = 0;

  // Points a second, plus up to the variation. The direction is straight up, give or take half of its variation.
  float speed = 0;
  float speedVariation = 0;
  float directionVariation = 0;
  // Pulls downwards; at 1 a particle falls like a stone.
  float weight = 0;
  // How far it drifts from side to side.
  float sway = 0;

  bool turnsToFlight = false;
  float rotationVariation = 0;
  float rotationChange = 0;

  Envelope alpha;
  Envelope scale;
  Duration lifeTime = 1s;
  bool diesOffScreen = false;
  platform::Blend blend = platform::Blend::Normal;
};

// Sends out particles from its position. A particle's look is a function of its age, and chance is the emitter's own,
// so neither the frame rate nor the effects can change a game. Types must outlive the emitter.
class Emitter : public Node {
 public:
  Emitter(Group& parent, Point origin);

  void burst(const ParticleType& type, int count);

  // One particle after another until `stop`.
  void start(const ParticleType& type, int perSecond, Duration delay = {});
  void stop() { stream_.cancel(); }
  void clear() { particles_.clear(); }

  std::size_t particleCount() const { return particles_.size(); }

  Rect localBounds() const override { return {}; }
  void paint(Painter& painter) override;

 private:
  struct Particle {
    const ParticleType* type;
    Frame frame;
    Duration born;
    Point origin;
    Point velocity;
    float rotation;
    float alpha;
    float scale;
    float swayPhase;

    Point positionAt(float seconds) const;
    float rotationAt(float seconds) const;
    float alphaAt(float seconds) const;
  };

  bool hitTest(Point, std::vector<Node*>&) override { return false; }

  void emit(const ParticleType& type);
  void dropDead();

  platform::Random random_;
  std::vector<Particle> particles_;
  Timer stream_;
};

}  // namespace engine
