/*
 * Decodes a reply once, when it is made, and answers questions about its errors and messages from
 * that. Copies share the decoded JSON.
 */
#include "services/server_reply.h"

#include <nlohmann/json.hpp>

#include "services/notices.h"

namespace services {
namespace {

base::Json decode(const platform::NetworkEvent& event) {
  auto json = event.isError ? std::nullopt : base::parseJson(event.response);
  // A bare value such as 42 is valid JSON but becomes null here, so isDecoded refuses it like a
  // broken body.
  return json && json->is_structured() ? std::move(*json) : base::Json();
}

}  // namespace

ServerReply::ServerReply(const platform::NetworkEvent& event)
    : isError_(event.isError), response_(event.response), json_(std::make_shared<base::Json>(decode(event))) {}

std::optional<std::string> ServerReply::error() const {
  if (!has("error")) return std::nullopt;
  const std::string text = base::textAt(json(), "error").value_or("");
  return text.empty() ? generalFailure() : text;
}

std::string ServerReply::message() const {
  return base::textAt(json(), "message").value_or("");
}

std::string ServerReply::errorsText() const {
  std::string text;
  for (const base::Json& field : (*this)["errors"]) {
    const auto messages = base::asTexts(field);
    // A field with the messages "taken" and "too short" adds the line "*** taken"; one without
    // texts adds nothing.
    if (messages && !messages->empty()) text += "*** " + messages->front() + "\n";
  }
  return text;
}

}  // namespace services
