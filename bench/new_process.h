#pragma once

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <type_traits>

#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// Runs `run` in a process of its own, so that each run starts the driver anew and has its own peak, and gives back its
// figures, which must be plain bytes.
template <typename Run>
auto inNewProcess(const Run& run) {
  using Figures = decltype(run());
  static_assert(std::is_trivially_copyable_v<Figures>);
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("cannot make a pipe");
  if (::fork() == 0) {
    const Figures figures = run();
    ::_exit(::write(pipe[1], &figures, sizeof figures) < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  ::close(pipe[1]);
  Figures figures{};
  const bool answered = ::read(pipe[0], &figures, sizeof figures) == sizeof figures;
  ::close(pipe[0]);
  ::wait(nullptr);
  if (!answered) throw std::runtime_error("a run failed");
  return figures;
}

}  // namespace bench
