// The files in which the desktop's stand-ins for the social network, the store, the game network and the phone's
// notifications keep what they know. Anything may have been left in them.

#include <nlohmann/json.hpp>

#include "desktop/sandbox/record_file.h"
#include "fuzz/decoders/scratch.h"
#include "fuzz/target.h"

fuzz::Misses fuzz::play(std::string_view input) {
  namespace fs = std::filesystem;
  const fs::path file = scratchFolder() / "social.json";
  const fs::path damaged = scratchFolder() / "social.json.damaged";
  fs::remove(damaged);
  put(file, input);

  const base::Json record = desktop::readRecord(file);
  require(record.is_object(), "a record is an object");
  const auto parsed = base::parseJson(input);
  if (!parsed || !parsed->is_object()) {
    // Set aside whole, for the next save to make the file anew.
    require(!fs::exists(file) && base::readFile(damaged) == input && record.empty(), "a damaged file is set aside");
    return {};
  }
  require(base::readFile(file) == input && record == *parsed, "a good file is read as it stands");
  require(base::writeJsonFile(file, record) && desktop::readRecord(file) == record, "a record reads back as written");
  return {};
}
