#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/epoch.h"
#include "server/message.h"

// Signature Version 4, as object storage uses it.
namespace server {

struct StorageKeys {
  std::string region;
  std::string accessKeyId;
  std::string secretKey;
};

// Whether the request was signed with these keys within a quarter of an hour of `now`, and is as it was signed.
bool hasStorageSignature(const Request& request, const StorageKeys& keys, Time now);

// The time of an "x-amz-date" stamp, such as "20300102T000000Z".
std::optional<Time> parseStamp(const std::string& stamp);

// The value of `name` in "ALGORITHM Credential=..., SignedHeaders=..., Signature=...", empty when it has none.
std::string partOf(std::string_view authorization, std::string_view name);

// Adds the headers that a storage client would, for callers that reach the server without one.
void addStorageSignature(Request& request, const StorageKeys& keys, Time now);

}  // namespace server
