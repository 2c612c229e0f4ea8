/*
 * Simulates and paints particles without stepping them: emission fixes each one's random starting
 * values, and its position, rotation, alpha and size are worked out from its age whenever they are
 * needed. Bursts and the timed stream both add to one list through `emit`. Painting reads that
 * list and leaves it unchanged, while each tick of the stream also drops the particles that are
 * done.
 */
#include "engine/particles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/painter.h"
#include "engine/stage.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kGravity = 600;
constexpr float kSwayRadiansPerSecond = 2.2F;
// A particle that is still in sight at the end of its life fades rather than blinks out.
constexpr float kLastFadeSeconds = 0.25F;

// Degrees run clockwise from straight up, with y growing downwards: 0 gives {0, -1} and 90 gives
// {1, 0}.
Point towards(float degrees) {
  return {std::sin(degrees * kRadiansPerDegree), -std::cos(degrees * kRadiansPerDegree)};
}

float valueAt(const Envelope& envelope, float start, float seconds) {
  // With a `fall` of 0 the turn is ignored and `rise` goes on for life. Otherwise, a start of 0,
  // rise 4, fall -1 and a turn at 0.25 s give 1 - 0.75 = 0.25 at 1 s.
  const float rising = envelope.fall == 0 ? seconds : std::min(seconds, platform::toSeconds(envelope.turnsAfter));
  return start + envelope.rise * rising + envelope.fall * (seconds - rising);
}

}  // namespace

Point Emitter::Particle::positionAt(float seconds) const {
  const float drift = type->sway * std::sin(swayPhase + kSwayRadiansPerSecond * seconds);
  return origin + velocity * seconds + Point{drift, type->weight * kGravity * seconds * seconds / 2};
}

float Emitter::Particle::rotationAt(float seconds) const {
  if (!type->turnsToFlight) return rotation + type->rotationChange * seconds;
  // The inverse of `towards`, taken on the velocity with gravity's share added; sway and the
  // starting rotation play no part.
  return std::atan2(velocity.x, -velocity.y - type->weight * kGravity * seconds) / kRadiansPerDegree;
}

float Emitter::Particle::alphaAt(float seconds) const {
  const float secondsLeft = platform::toSeconds(type->lifeTime) - seconds;
  // The fade is a ceiling, not a factor: 0.1 s before the end it caps alpha at 0.4. Past the end
  // it is negative, which `paint` skips.
  return std::min({valueAt(type->alpha, alpha, seconds), secondsLeft / kLastFadeSeconds, 1.0F});
}

Emitter::Emitter(Group& parent, Point origin) : Node(parent), random_(std::bit_cast<std::uint64_t>(origin)) {
  position = origin;
  random_.seed(now().count());
}

void Emitter::burst(const ParticleType& type, int count) {
  for (int i = 0; i < count; ++i) emit(type);
}

void Emitter::start(const ParticleType& type, int perSecond, Duration delay) {
  stop();
  stream_ = after(delay, [this, &type, perSecond] {
    emit(type);
    dropDead();
    // `delay` holds back only the first particle; at 20 a second the next follows after 50 ms.
    // `perSecond` must not be 0.
    start(type, perSecond, Duration(1s) / perSecond);
  });
}

void Emitter::emit(const ParticleType& type) {
  const auto upTo = [this](float limit) { return random_.uniform(0, limit); };
  // The root spreads particles evenly over the disc's area; without it they would crowd the
  // centre.
  const float distance = type.emissionRadius * std::sqrt(upTo(1));
  const float speed = type.speed + upTo(type.speedVariation);
  particles_.push_back({.type = &type,
                        .frame = stage().assets().image(type.image),
                        .born = now(),
                        .origin = towards(upTo(360)) * distance,
                        .velocity = towards(upTo(type.directionVariation) - type.directionVariation / 2) * speed,
                        .rotation = upTo(type.rotationVariation),
                        .alpha = type.alpha.start + upTo(type.alpha.variation),
                        .scale = type.scale.start + upTo(type.scale.variation),
                        .swayPhase = upTo(2 * std::numbers::pi_v<float>)});
}

void Emitter::dropDead() {
  constexpr float kOffScreenMargin = 16;
  const Rect screen = stage().screen().grownBy(kOffScreenMargin);
  // Particles are held in the emitter's coordinates, so they are mapped to the stage before the
  // screen test.
  const Transform onStage = stageTransform();
  std::erase_if(particles_, [&](const Particle& particle) {
    const Duration age = now() - particle.born;
    if (age >= particle.type->lifeTime) return true;
    return particle.type->diesOffScreen &&
           !screen.contains(onStage.apply(particle.positionAt(platform::toSeconds(age))));
  });
}

void Emitter::paint(Painter& painter) {
  for (const Particle& particle : particles_) {
    const ParticleType& type = *particle.type;
    const float seconds = platform::toSeconds(now() - particle.born);
    const float shown = particle.alphaAt(seconds);
    const float size = valueAt(type.scale, particle.scale, seconds);
    if (shown <= 0 || size <= 0) continue;
    const Transform place = Transform::of(particle.positionAt(seconds), particle.rotationAt(seconds), {size, size});
    const Painter::Layer layer(painter, place, shown);
    painter.draw(particle.frame, Rect::around({}, type.size, type.pivot), kWhite, type.blend);
  }
}

}  // namespace engine
