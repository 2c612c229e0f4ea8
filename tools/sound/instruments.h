#pragma once

#include "sound/signal.h"

namespace sound {

// Plays one note of `hertz` that starts from silence, peaks near 1 and has died away after `length`.
using Instrument = Mono (*)(double hertz, Seconds length);

Mono harp(double hertz, Seconds length);
Mono marimba(double hertz, Seconds length);
Mono glass(double hertz, Seconds length);
Mono coin(double hertz, Seconds length);
Mono stone(double hertz, Seconds length);
Mono bass(double hertz, Seconds length);
Mono pad(double hertz, Seconds length);
Mono flute(double hertz, Seconds length);
Mono kalimba(double hertz, Seconds length);
Mono steelPan(double hertz, Seconds length);
Mono handDrum(double hertz, Seconds length);
Mono shaker(double hertz, Seconds length);
Mono bubble(double hertz, Seconds length);
// A muffled blow that sinks through `hertz`.
Mono thump(double hertz, Seconds length);

// Water pushed aside: a band of noise that swells and ebbs.
Mono wash(Glide centre, Seconds length);
// The Wumpet's voice.
Mono chirp(Glide pitch, Seconds length);

}  // namespace sound
