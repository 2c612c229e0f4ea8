#pragma once

#include "engine/particles.h"

namespace effects {

inline constexpr engine::ParticleType kBubble{
    .image = "particles/bubble.png",
    .size = {80, 80},
    .speed = 10,
    .speedVariation = 20,
    .sway = 3,
    .alpha = {.start = 0, .rise = 0.5},
    .scale = {.start = 0.01F, .variation = 0.2F},
    .lifeTime = 25s,
    .diesOffScreen = true,
    .blend = platform::Blend::Additive,
};

inline constexpr engine::ParticleType kExplosionFlash{
    .image = "particles/flare.png",
    .size = {128, 128},
    .rotationVariation = 360,
    .alpha = {.start = 1, .fall = -1},
    .scale = {.start = 2, .fall = -1},
    .lifeTime = 1s,
    .blend = platform::Blend::Additive,
};

inline constexpr engine::ParticleType kLightSmoke{
    .image = "particles/smoke_whispery_bright.png",
    .size = {64, 64},
    .emissionRadius = 30,
    .speedVariation = 50,
    .directionVariation = 360,
    .weight = -0.2F,
    .rotationVariation = 360,
    .rotationChange = 30,
    .alpha = {.start = 0, .rise = 1.5, .fall = -0.5, .turnsAfter = 500ms},
    .scale = {.start = 0.5, .variation = 0.5, .rise = 1, .fall = 0.01F, .turnsAfter = 500ms},
    .lifeTime = 3s,
    .diesOffScreen = true,
};

inline constexpr engine::ParticleType kElectricSparks{
    .image = "particles/electric_spark.png",
    .size = {8, 32},
    .pivot = kBottom,
    .speed = 150,
    .speedVariation = 100,
    .directionVariation = 360,
    .weight = 0.3F,
    .turnsToFlight = true,
    .alpha = {.start = 1, .fall = -1, .turnsAfter = 250ms},
    .scale = {.start = 0.2F, .variation = 0.3F, .fall = -1, .turnsAfter = 500ms},
    .lifeTime = 4s,
    .diesOffScreen = true,
    .blend = platform::Blend::Additive,
};

}  // namespace effects
