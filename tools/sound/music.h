#pragma once

#include "sound/band.h"

namespace sound {

// One piece for each round of a match, each about a minute long and quicker than the one before. They share the notes
// of D major, to which the effects are tuned too.
Piece sunlitShallows();
Piece theCurrent();
Piece risingTide();

}  // namespace sound
