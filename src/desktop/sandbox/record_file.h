#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "base/json.h"

namespace desktop {

// The JSON object in a file of ours, or an empty one. A damaged file is set aside, so that saving cannot destroy it.
inline base::Json readRecord(const std::filesystem::path& file) {
  if (auto record = base::readJsonFile(file); record && record->is_object()) return std::move(*record);
  base::setAside(file);
  return base::Json::object();
}

}  // namespace desktop
