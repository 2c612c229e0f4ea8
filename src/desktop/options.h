#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "core/config.h"
#include "desktop/devices.h"

namespace desktop {

struct Options {
  core::Config config;
  DeviceModel device;
  std::filesystem::path dataDirectory;
  // The app-open link.
  std::optional<std::string> link;
};

// What --help or --version asked for.
struct Information {
  std::string text;
};

std::string programName(core::Edition edition);

// `arguments` begin with the program's own name. Throws std::runtime_error, with one line, for a bad option or
// configuration file.
std::variant<Options, Information> parseCommandLine(std::span<const char* const> arguments, core::Edition edition);

}  // namespace desktop
