/*
 * Parses the command line, then either prints the text it asked for or plays the game until its
 * event loop ends. A std::runtime_error from any step, start-up and play included, becomes one
 * line on stderr and a failing exit status.
 */
#include "desktop/run.h"

#include <csignal>

#include <fmt/core.h>

#include "desktop/desktop.h"
#include "desktop/event_loop.h"
#include "desktop/options.h"

namespace desktop {
namespace {

void play(const Options& options, const ApplicationFactory& makeApplication) {
  // A peer that hangs up must fail its request, not end the program.
  std::signal(SIGPIPE, SIG_IGN);

  Desktop desktop(options);
  // Made after the desktop, and so destroyed before it: the application is built on the desktop's
  // platform, which must outlive it.
  const auto application = makeApplication(desktop.platform, options.config, {});
  application->onNotification(desktop.notifications.pushToken());
  if (options.link) application->onOpen(*options.link);
  EventLoop(desktop, *application).run();
}

}  // namespace

int run(int argc, const char* const* argv, core::Edition edition, const ApplicationFactory& makeApplication) {
  try {
    const auto parsed = parseCommandLine({argv, argv + argc}, edition);
    if (const auto* options = std::get_if<Options>(&parsed)) {
      play(*options, makeApplication);
    } else {
      fmt::print("{}", std::get<Information>(parsed).text);
    }
    return EXIT_SUCCESS;
  } catch (const std::runtime_error& error) {
    fmt::print(stderr, "{}: {}\n", programName(edition), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace desktop
