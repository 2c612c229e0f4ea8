#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace server::test {

// The real program on free loopback ports, logging to server.log in its folder.
class ServerProcess {
 public:
  // Returns once it listens; throws when it ends instead.
  explicit ServerProcess(const std::filesystem::path& dataDir, std::vector<std::string> moreArguments = {});
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Returns its exit code, or -1 when the signal ended it.
  int stop(int signal);

  pid_t id() const { return id_; }

  // A value of its client.json.
  std::string setting(const std::string& key) const;

 private:
  std::filesystem::path configuration_;
  pid_t id_ = 0;
};

}  // namespace server::test
