/*
 * Gathers the texts of replies by key, and each player's id and key by the player's name, and puts
 * the texts into lines in place of "$key".
 */
#include "fuzz/known_texts.h"

#include <nlohmann/json.hpp>

namespace fuzz {

void KnownTexts::learn(const base::Json& reply) {
  if (!reply.is_object()) return;
  for (const auto& [key, value] : reply.items()) {
    if (value.is_string()) learn(key, value);
  }
  const base::Json& user = base::memberOf(reply, "user");
  if (!user.contains("key")) return;
  const std::string name = user.at("user_name");
  texts_[name] = user.at("id");
  keysByPlayer_[name] = user.at("key");
}

void KnownTexts::learn(const std::string& key, std::string text) {
  // A player's name keeps its id: a member of a reply with the same name cannot overwrite it.
  if (!keysByPlayer_.contains(key)) texts_[key] = std::move(text);
}

std::string KnownTexts::fill(std::string_view line) const {
  std::string filled;
  for (std::size_t at = 0; (at = line.find('$')) != std::string_view::npos;) {
    const std::string key(line.substr(at + 1, line.find_first_not_of("abcdefghijklmnopqrstuvwxyz_", at + 1) - at - 1));
    const auto text = texts_.find(key);
    // An unknown key stays as it was, `$` included, and a text put in is not searched for further
    // keys.
    filled.append(line.substr(0, at)).append(text == texts_.end() ? '$' + key : text->second);
    line.remove_prefix(at + 1 + key.size());
  }
  return filled.append(line);
}

}  // namespace fuzz
