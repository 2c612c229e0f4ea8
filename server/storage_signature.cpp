/*
 * Signs storage requests and checks such signatures by the AWS Signature Version 4 scheme. Both
 * directions share signatureOf, which reads the stamp, the payload hash and the signed headers
 * from the request itself. The signer must therefore add those headers first, and the checker
 * compares the result with what the Authorization header claims.
 */
#include "server/storage_signature.h"

#include <ctime>
#include <optional>

#include <fmt/chrono.h>

#include "base/digest.h"
#include "base/text.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kLargestSkew = 15min;
constexpr std::string_view kAlgorithm = "AWS4-HMAC-SHA256";
constexpr char kDateHeader[] = "x-amz-date";
constexpr char kPayloadHeader[] = "x-amz-content-sha256";

std::string hexSha256(std::string_view data) {
  return base::hex(base::sha256(data));
}

std::string scopeOf(const Request& request, const StorageKeys& keys) {
  // The first 8 characters of the stamp are the day, so a signing key is good for one day, region
  // and service.
  return fmt::format("{}/{}/s3/aws4_request", request.header(kDateHeader).substr(0, 8), keys.region);
}

std::string canonicalForm(const Request& request, std::string_view signedHeaders) {
  std::string headers;
  for (const std::string& name : base::split(signedHeaders, ";")) {
    headers += fmt::format("{}:{}\n", name, request.header(name));
  }
  // `headers` already ends in a newline, so the next one makes the blank line that the scheme asks
  // for.
  return fmt::format("{}\n{}\n{}\n{}\n{}\n{}", request.method, request.path(), request.query(), headers, signedHeaders,
                     request.header(kPayloadHeader));
}

std::string signatureOf(const Request& request, const StorageKeys& keys, std::string_view signedHeaders) {
  const std::string scope = scopeOf(request, keys);
  std::string key = "AWS4" + keys.secretKey;
  // Each result is the key for the next step: day, region, "s3", "aws4_request". A region with a
  // slash would add a step.
  for (const std::string& step : base::split(scope, "/")) key = base::hmacSha256(key, step);
  const std::string text = fmt::format("{}\n{}\n{}\n{}", kAlgorithm, request.header(kDateHeader), scope,
                                       hexSha256(canonicalForm(request, signedHeaders)));
  return base::hex(base::hmacSha256(key, text));
}

}  // namespace

std::optional<Time> parseStamp(const std::string& stamp) {
  std::tm fields{};
  const char* end = ::strptime(stamp.c_str(), "%Y%m%dT%H%M%SZ", &fields);
  // Text left over after the "Z" spoils the stamp too; a missing header arrives as empty text and
  // fails to parse.
  if (!end || *end) return std::nullopt;
  return Time(std::chrono::seconds(::timegm(&fields)));
}

std::string partOf(std::string_view authorization, std::string_view name) {
  for (const std::string& part : base::split(authorization, " ,")) {
    if (part.starts_with(name)) return part.substr(name.size());
  }
  return {};
}

bool hasStorageSignature(const Request& request, const StorageKeys& keys, Time now) {
  const auto signedAt = parseStamp(std::string(request.header(kDateHeader)));
  // The stamp may be up to 15 minutes early or late, and exactly 15 still passes.
  if (!signedAt || std::chrono::abs(now - *signedAt) > kLargestSkew) return false;

  const auto payload = request.header(kPayloadHeader);
  // The hash header is part of the signed text, so comparing it with the body ties the body to the
  // signature. UNSIGNED-PAYLOAD leaves the body out of it.
  if (payload != "UNSIGNED-PAYLOAD" && payload != hexSha256(request.body)) return false;

  const auto authorization = request.header("Authorization");
  return authorization.starts_with(kAlgorithm) &&
         partOf(authorization, "Credential=") == keys.accessKeyId + '/' + scopeOf(request, keys) &&
         base::equalSecrets(partOf(authorization, "Signature="),
                            signatureOf(request, keys, partOf(authorization, "SignedHeaders=")));
}

// The request needs its Host header beforehand, or an empty one is signed. Sign it once: header()
// returns the first of a name, so a second call would use the old stamp.
void addStorageSignature(Request& request, const StorageKeys& keys, Time now) {
  request.headers.emplace_back(kDateHeader, fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(epochSeconds(now))));
  request.headers.emplace_back(kPayloadHeader, hexSha256(request.body));
  // The scheme wants the names in lower case and in alphabetical order.
  const std::string names = fmt::format("host;{};{}", kPayloadHeader, kDateHeader);
  request.headers.emplace_back(
      "Authorization", fmt::format("{} Credential={}/{}, SignedHeaders={}, Signature={}", kAlgorithm, keys.accessKeyId,
                                   scopeOf(request, keys), names, signatureOf(request, keys, names)));
}

}  // namespace server
