#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/json.h"

namespace fuzz {

// What those who send the requests have learnt from the replies: ids, keys, receipts and tokens that no fuzzer could
// guess.
class KnownTexts {
 public:
  // A player's id goes by the player's name, and any other text by its key.
  void learn(const base::Json& reply);
  void learn(const std::string& key, std::string text);

  const std::string& at(const std::string& key) const { return texts_.at(key); }
  const std::map<std::string, std::string>& keysByPlayer() const { return keysByPlayer_; }

  // Puts each text in place of its "$key".
  std::string fill(std::string_view line) const;

 private:
  std::map<std::string, std::string> texts_;
  std::map<std::string, std::string> keysByPlayer_;
};

}  // namespace fuzz
