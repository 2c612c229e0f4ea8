#pragma once

#include "sound/signal.h"

namespace sound {

// In both, `loudness` is that of the loudest tenth of a second, in decibels below full scale. A sound is left quieter
// where its peaks would otherwise leave no room for the others that play with it.

// Cuts the sound where it has died away, and ends it in silence.
Stereo masterShot(Stereo sound, double loudness);

// Folds whatever rings on after `period` back over the start, so that the end runs into the start without a seam.
Stereo masterLoop(Stereo sound, Seconds period, double loudness);

}  // namespace sound
