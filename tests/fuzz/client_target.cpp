// The client's handling of replies and live messages, as far as the screens that show them. An input is a script for a
// ScriptedClient, after a first line that names the device.

#include "fuzz/scripted_client.h"

namespace fuzz {
namespace {

support::DeviceKind deviceNamed(std::string_view name) {
  using enum support::DeviceKind;
  if (name == "phone") return Phone;
  if (name == "tablet") return Tablet;
  return name == "android" ? Android : Tall;
}

}  // namespace

Misses play(std::string_view input) {
  const std::string_view device = input.substr(0, input.find('\n'));
  ScriptedClient client(deviceNamed(device));
  Misses misses = client.play(input.substr(device.size()));
  client.requireRecovery();
  return misses;
}

}  // namespace fuzz
