// The live channel's messages, as the client reads them from the answer to a wait: any JSON at all. An input is one
// answer, and is also read as one message.

#include <nlohmann/json.hpp>

#include "base/text.h"
#include "fuzz/target.h"
#include "services/channel_message.h"

namespace fuzz {
namespace {

using services::ChannelMessage;
using Type = ChannelMessage::Type;

std::string nameOf(Type type) {
  switch (type) {
    case Type::Update: return "update";
    case Type::RoundStarted: return "round_started";
    case Type::Notify: return "notify";
    case Type::Chat: return "chat";
    case Type::Other: break;
  }
  return "other";
}

base::Json toJson(const ChannelMessage& message) {
  base::Json json = {{"type", nameOf(message.type)}, {"message", message.message}, {"game_id", message.game_id}};
  if (message.pub_id) json["pub_id"] = *message.pub_id;
  return json;
}

void check(const base::Json& value) {
  const ChannelMessage message = services::messageFrom(value);
  // The game id is compared with the cache's ids, and names the chat that a screen opens.
  require(message.game_id.empty() || base::isSafeId(message.game_id), "a message's game id is safe");
  require(message.type == Type::Other || base::textAt(value, "type") == nameOf(message.type),
          "a message's type is the one it names");
  const base::Json written = toJson(message);
  require(toJson(services::messageFrom(written)) == written, "a message reads back as written");
}

}  // namespace

Misses play(std::string_view input) {
  const base::Json answer = base::parseJson(input).value_or(base::Json());
  check(answer);
  for (const base::Json& message : base::elementsOf(base::memberOf(answer, "messages"))) check(message);
  return {};
}

}  // namespace fuzz
