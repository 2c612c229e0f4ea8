// The settings and the friends file. An input's first line is the one and its second the other. They are read and
// written back, and then the game is played with them wherever it uses them.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "fuzz/scripted_client.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTour = R"(
serve solo_round {"inventory":{}}
tap header/settings_btn
tap Audio & Game Setup
see Colour Blind Mode
tap modals/close_btn
tap modals/close_btn
tap header/new_game_btn
tap Friend
scroll
tap modals/close_btn
tap Solo Round
)";

void checkSettings(const fs::path& documents) {
  const core::Settings first(documents);
  for (const double volume : {first.bgmVolume, first.sfxVolume, first.btnVolume}) {
    require(volume >= 0 && volume <= 1, "a volume is between 0 and 1");
  }
  // value() throws when there is nothing to read, so the first Settings must leave valid JSON
  // behind, whatever the input put there.
  base::Json written = base::readJsonFile(documents / "data.json").value();
  const core::Settings second(documents);
  const base::Json rewritten = base::readJsonFile(documents / "data.json").value();
  // The count may differ between two launches, so it is taken over from the second; every other
  // member has to match.
  written["relentless"] = second.relentless;
  require(written == rewritten, "a launch changes no setting but its count");
}

void checkFriends(const services::Friends& friends) {
  const auto before = friends.Get("u1");
  // A friend `new` from the input ends the check, since removing it would change the list that is
  // compared with `before`.
  if (friends.Get("u1", "new")) return;
  require(friends.Add("u1", {"new", "New"}) && friends.Get("u1", "new"), "a friend can be added");
  require(friends.Remove("u1", "new"), "a friend can be removed");
  const auto isSame = [](const auto& a, const auto& b) { return a.id == b.id && a.name == b.name; };
  require(std::ranges::equal(before, friends.Get("u1"), isSame), "the other friends are kept");
}

}  // namespace

Misses play(std::string_view input) {
  std::vector<std::string> files = linesOf(input);
  // Missing lines become empty files and lines after the second are dropped, so both indexes below
  // exist.
  files.resize(2);
  // Together with the launch below, the input's length picks each pairing of device and launch: 6
  // bytes give Tall and "launch free", 5 give Android and "launch".
  ScriptedClient client(input.size() % 2 == 0 ? support::DeviceKind::Tall : support::DeviceKind::Android);
  const fs::path& documents = client.device.system.directories().documents;
  base::writeFile(documents / "data.json", files[0]);
  base::writeFile(documents / "u1.friends", files[1]);

  checkSettings(documents);
  client.play(input.size() % 4 < 2 ? "launch" : "launch free");
  while (client.device.native.alert()) client.device.native.dismissAlert();
  // The misses of the launch are not kept; those of the tour are what the target returns.
  Misses misses = client.play(kTour);
  checkFriends(client.context().services.friends);
  return misses;
}

}  // namespace fuzz
