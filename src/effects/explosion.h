#pragma once

#include "engine/assets.h"
#include "engine/node.h"

// The bursts of exploding tiles. Each lies in front within its group, and removes itself within three seconds.
namespace effects::explosion {

// Flares, sparks and smoke.
void normal(engine::Group& group, Point position);

// One flare, for the `lowfx` setting.
void small(engine::Group& group, Point position);

// Loads the pictures, so that the first burst of a round does not stutter.
void init(engine::Assets& assets);

}  // namespace effects::explosion
