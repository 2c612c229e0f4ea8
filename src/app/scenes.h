#pragma once

#include "screens/screen.h"

namespace app {

// Gives every screen its name.
void defineScenes(const screens::Context& context);

}  // namespace app
