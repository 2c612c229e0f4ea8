/*
 * Reads and parses the file anew on each call, and shares the result as read-only.
 */
#include "platform/system.h"

#include <nlohmann/json.hpp>

namespace platform {

std::shared_ptr<const base::Json> System::resourceJson(const std::filesystem::path& file) {
  auto json = base::readJsonFile(file);
  return json ? std::make_shared<const base::Json>(std::move(*json)) : nullptr;
}

}  // namespace platform
