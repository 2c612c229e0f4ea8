#pragma once

#include "sound/band.h"

namespace sound {

// One piece for each round of a match, each about a minute long and quicker than the one before, in a key of its own
// and led by an instrument of its own. All are written in the notes of D major; the keys they are played in share D,
// E, F#, A and B, to which the effects are tuned.
Piece sunlitShallows();
Piece theCurrent();
Piece risingTide();

}  // namespace sound
