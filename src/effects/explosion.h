#pragma once

#include "engine/node.h"

// The bursts of exploding tiles. Each lies in front within its group, and removes itself within three seconds.
namespace effects::explosion {

// Flares, sparks and smoke.
void normal(engine::Group& group, Point position);

// One flare, for the `lowfx` setting.
void small(engine::Group& group, Point position);

// Keeps the pictures loaded while the group is shown, so that the first burst of a round does not stutter.
void init(engine::Group& group);

}  // namespace effects::explosion
