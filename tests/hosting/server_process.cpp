#include "tests/hosting/server_process.h"

#include <csignal>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/json.h"

namespace server::test {
namespace {

namespace fs = std::filesystem;

pid_t spawn(std::vector<std::string> arguments, const fs::path& log) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child > 0) return child;

  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  ::dup2(::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600), STDERR_FILENO);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

ServerProcess::ServerProcess(const fs::path& dataDir, std::vector<std::string> moreArguments)
    : configuration_(dataDir / "client.json") {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "bramblix-server";
  moreArguments.insert(moreArguments.begin(), {program, "--data-dir", dataDir, "--port", "0", "--tls-port", "0"});
  fs::remove(configuration_);
  id_ = spawn(std::move(moreArguments), dataDir / "server.log");
  while (!fs::exists(configuration_)) {
    if (::waitpid(id_, nullptr, WNOHANG) != 0) throw std::runtime_error(base::readFile(dataDir / "server.log").value());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

ServerProcess::~ServerProcess() {
  if (id_) stop(SIGKILL);
}

int ServerProcess::stop(int signal) {
  int status = 0;
  ::kill(id_, signal);
  ::waitpid(std::exchange(id_, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ServerProcess::setting(const std::string& key) const {
  return base::textAt(base::readJsonFile(configuration_).value(), key).value();
}

}  // namespace server::test
