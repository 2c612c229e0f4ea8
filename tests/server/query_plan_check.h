#pragma once

#include <filesystem>

namespace server::test {

// Notes every statement that runs on the databases opened while it lives, and fails the test for each one whose plan
// reads a whole table of `file`.
class QueryPlanCheck {
 public:
  explicit QueryPlanCheck(std::filesystem::path file);
  ~QueryPlanCheck();
  QueryPlanCheck(const QueryPlanCheck&) = delete;
  QueryPlanCheck& operator=(const QueryPlanCheck&) = delete;

 private:
  std::filesystem::path file_;
};

}  // namespace server::test
