#pragma once

#include <string>

#include "sound/signal.h"

namespace sound {

// A WAV file of 16-bit samples.
std::string encodeWav(const Stereo& sound);

// An MP3 file whose header tells the decoder what to trim, so that it gives back exactly the length of the loop.
std::string encodeMp3(const Stereo& loop);

}  // namespace sound
