#pragma once

#include "engine/node.h"

// The bursts of exploding tiles. Each lies in front within its group, and removes itself within three seconds.
namespace effects::explosion {

// Sparks and smoke in `group`, and flares in `light`, which may be a soft layer within it or the group itself.
void normal(engine::Group& group, engine::Group& light, Point position);

// One flare, for the `lowfx` setting.
void small(engine::Group& group, engine::Group& light, Point position);

// Keeps the pictures loaded while the group is shown, so that the first burst of a round does not stutter.
void init(engine::Group& group, engine::Group& light);

}  // namespace effects::explosion
