#pragma once

#include "effects/background.h"
#include "screens/screen.h"

namespace app {

// Gives every screen its name.
void defineScenes(const screens::Context& context, effects::Background& bg);

}  // namespace app
