/*
 * Starts the desktop program, handing it a function that builds the app from the platform,
 * configuration and launch options.
 */
#include "app/app.h"
#include "desktop/run.h"

int main(int argc, char** argv) {
  return desktop::run(argc, argv, core::Edition::BRAMBLIX_EDITION,
                      [](const platform::Platform& platform, core::Config config, platform::LaunchOptions launch) {
                        return std::make_unique<app::App>(platform, std::move(config), launch);
                      });
}
