/*
 * Renders an effect's sketch and masters it as a loop if it has a period, otherwise as a shot.
 */
#include "sound/effects.h"

#include "sound/mastering.h"

namespace sound {

Stereo mastered(const Effect& effect) {
  const double loudness = static_cast<int>(effect.presence);
  const Stereo sound = effect.sketch().sound();
  return effect.period > Seconds::zero() ? masterLoop(sound, effect.period, loudness) : masterShot(sound, loudness);
}

}  // namespace sound
