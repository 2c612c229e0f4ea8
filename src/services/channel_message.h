#pragma once

#include <optional>
#include <string>

#include "base/json.h"

namespace services {

// One message of the user's live channel.
struct ChannelMessage {
  enum class Type { Update, RoundStarted, Notify, Chat, Other };

  std::optional<std::string> pub_id;
  Type type = Type::Other;
  // Both may be empty.
  std::string message;
  std::string game_id;
};

// From any value: what a member lacks, or holds of the wrong type, is left empty.
ChannelMessage messageFrom(const base::Json& value);

}  // namespace services
