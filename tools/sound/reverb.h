#pragma once

#include "sound/signal.h"

namespace sound {

// The echoes alone that a stone hall gives back, about as loud as `signal` and longer by `decay`.
Stereo reverb(const Stereo& signal, Seconds decay);

}  // namespace sound
