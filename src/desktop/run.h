#pragma once

#include <functional>
#include <memory>

#include "core/config.h"
#include "platform/application.h"
#include "platform/platform.h"

namespace desktop {

using ApplicationFactory = std::function<std::unique_ptr<platform::Application>(const platform::Platform&, core::Config,
                                                                                platform::LaunchOptions)>;

// The whole program: reads the command line, opens the window and drives the application until the player leaves.
// Gives the exit status.
int run(int argc, const char* const* argv, core::Edition edition, const ApplicationFactory& makeApplication);

}  // namespace desktop
