// The two signatures that the server checks: a signed form's, keyed with the player's key, and the bucket's headers,
// keyed with the storage keys. An input is a request:
//
//   KEY              the player's key, and the bucket's secret key
//   METHOD TARGET
//   NAME: VALUE      any number of headers, up to an empty line
//   BODY             all the rest: the form, and the bucket's body
//
// Each is read as it came, and then signed and changed: a well-signed request always verifies, and one that differs
// from it in a byte that the signature covers never does.

#include <algorithm>
#include <functional>

#include <fmt/chrono.h>

#include "base/digest.h"
#include "base/form.h"
#include "base/text.h"
#include "fuzz/script.h"
#include "fuzz/target.h"
#include "server/api/accounts.h"
#include "server/storage_signature.h"

namespace {

using namespace std::chrono_literals;
using server::Request;
using server::StorageKeys;
using server::Time;

constexpr Time kNow = std::chrono::sys_days(std::chrono::year(2030) / 1 / 2) + 13h;

struct Parts {
  std::string key;
  Request request;
};

Parts partsOf(std::string_view input) {
  Parts parts{.key = std::string(fuzz::takeLine(input))};
  const fuzz::Step requestLine(fuzz::takeLine(input));
  parts.request.method = requestLine.word;
  parts.request.target = requestLine.rest;
  for (std::string_view line = fuzz::takeLine(input); !line.empty(); line = fuzz::takeLine(input)) {
    parts.request.headers.push_back(fuzz::headerIn(line));
  }
  parts.request.body = input;
  return parts;
}

// Where each text is changed, and how: its lowest bit changes a digit into another, and its case bit leaves the
// meaning of an escape as it was. Chosen by the input, so that each input changes other places.
class Changes {
 public:
  explicit Changes(std::string_view input) : seed_(std::hash<std::string_view>()(input)) {}

  void forEach(std::string_view text, std::size_t count, const std::function<void(std::string)>& check) const {
    for (std::size_t k = 0; k < count && !text.empty(); ++k) {
      std::string changed(text);
      const std::size_t at = (seed_ + k * 7919) % text.size();
      changed[at] = static_cast<char>(changed[at] ^ ((seed_ >> k) & 1 ? '\x20' : '\x01'));
      check(std::move(changed));
    }
  }

  std::size_t pick(std::size_t count) const { return (seed_ >> 16) % count; }

 private:
  std::size_t seed_;
};

void checkFormSignature(const std::string& body, const std::string& key, const Changes& changes) {
  server::accounts::isSignedWith(body, key);
  const std::string signature = base::formSignature(body, key);
  const std::string signedBody = body + "&signature=" + signature;
  fuzz::require(server::accounts::isSignedWith(signedBody, key), "a signed form verifies");

  // The signature covers the percent-decoded text, so "%4a" and "%4A" are one and the same to it.
  const std::string decoded = base::percentDecode(body);
  changes.forEach(body, 4, [&](const std::string& changed) {
    if (base::percentDecode(changed) == decoded) return;
    fuzz::require(!server::accounts::isSignedWith(changed + "&signature=" + signature, key),
                  "a form changed after it was signed does not verify");
  });
  changes.forEach(key, 2, [&](const std::string& changed) {
    fuzz::require(!server::accounts::isSignedWith(signedBody, changed), "a form does not verify with another key");
  });
  changes.forEach(signature, 2, [&](const std::string& changed) {
    fuzz::require(!server::accounts::isSignedWith(body + "&signature=" + changed, key),
                  "a form with another signature does not verify");
  });
  fuzz::require(!server::accounts::isSignedWith(signedBody.substr(0, signedBody.size() - 1), key),
                "a form with part of its signature does not verify");
  fuzz::require(!server::accounts::isSignedWith(body + "&signature=" + base::upper(signature), key) ||
                    signature == base::upper(signature),
                "a signature is taken in lower case only");
}

// As a storage client sends it: without the headers that the signature adds.
Request withoutSignature(Request request) {
  std::erase_if(request.headers, [](const auto& header) {
    const std::string name = base::asciiLower(header.first);
    return name == "x-amz-date" || name == "x-amz-content-sha256" || name == "authorization";
  });
  return request;
}

std::string& valueOf(Request& request, std::string_view name) {
  for (auto& [key, value] : request.headers) {
    if (base::asciiLower(key) == name) return value;
  }
  return request.headers.emplace_back(name, "").second;
}

// The algorithm and every value of "ALGORITHM Credential=..., SignedHeaders=..., Signature=...": all but the blanks,
// commas and names between them, which are no part of what is signed.
std::vector<std::pair<std::size_t, std::size_t>> signedPartsOf(std::string_view authorization) {
  std::vector<std::pair<std::size_t, std::size_t>> parts{{0, authorization.find(' ')}};
  for (auto equals = authorization.find('='); equals != std::string_view::npos;
       equals = authorization.find('=', equals + 1)) {
    const auto end = std::min(authorization.find(',', equals), authorization.size());
    parts.emplace_back(equals + 1, end - equals - 1);
  }
  return parts;
}

void checkStamp(const std::string& stamp) {
  const auto time = server::parseStamp(stamp);
  if (!time) return;
  const std::string written = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(server::epochSeconds(*time)));
  fuzz::require(server::parseStamp(written) == time, "a stamp that was read is written so that it reads the same");
}

bool verifies(const Request& request, const StorageKeys& keys, Time now = kNow) {
  return server::hasStorageSignature(request, keys, now);
}

void checkTimes(const Request& request, const StorageKeys& keys) {
  fuzz::require(verifies(request, keys), "a signed request to the bucket verifies");
  fuzz::require(verifies(request, keys, kNow - 15min) && verifies(request, keys, kNow + 15min),
                "a signature is good for a quarter of an hour either way");
  fuzz::require(!verifies(request, keys, kNow - 15min - 1s) && !verifies(request, keys, kNow + 15min + 1s),
                "a signature is good for no longer");
  Request restamped = request;
  valueOf(restamped, "x-amz-date") = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(server::epochSeconds(kNow + 1s)));
  fuzz::require(!verifies(restamped, keys), "a signed request with another stamp does not verify");
}

void checkChangedRequest(const Request& request, const StorageKeys& keys, const Changes& changes) {
  for (std::string Request::*part : {&Request::method, &Request::target, &Request::body}) {
    changes.forEach(request.*part, 1, [&](std::string changed) {
      Request other = request;
      other.*part = std::move(changed);
      fuzz::require(!verifies(other, keys), "a signed request with another method, address or body does not verify");
    });
  }
  Request rehashed = request;
  rehashed.body += '.';
  valueOf(rehashed, "x-amz-content-sha256") = base::hex(base::sha256(rehashed.body));
  fuzz::require(!verifies(rehashed, keys), "a signed request with another body and its digest does not verify");
}

// One of the headers that the signature names, chosen by the input.
void checkChangedHeader(const Request& request, const StorageKeys& keys, const Changes& changes) {
  const auto names = base::split(server::partOf(request.header("Authorization"), "SignedHeaders="), ";");
  const std::string& name = names.at(changes.pick(names.size()));
  const std::string value(request.header(name));
  const auto mustFailWith = [&](std::string changed) {
    Request other = request;
    valueOf(other, name) = std::move(changed);
    fuzz::require(!verifies(other, keys), "a signed request with another signed header does not verify");
  };
  value.empty() ? mustFailWith("x") : changes.forEach(value, 1, mustFailWith);

  Request doubled = request;
  doubled.headers.insert(doubled.headers.begin(), {name, "x" + value});
  fuzz::require(!verifies(doubled, keys), "of a signed header given twice, the first counts");
  Request more = request;
  more.headers.emplace_back("User-Agent", "fuzz");
  fuzz::require(verifies(more, keys), "a header that is not signed may be added");
}

void checkChangedAuthorization(const Request& request, const StorageKeys& keys, const Changes& changes) {
  const std::string authorization(request.header("Authorization"));
  const auto parts = signedPartsOf(authorization);
  const auto part = parts.at(changes.pick(parts.size()));
  changes.forEach(std::string_view(authorization).substr(part.first, part.second), 1, [&](const std::string& changed) {
    Request other = request;
    valueOf(other, "authorization").replace(part.first, part.second, changed);
    fuzz::require(!verifies(other, keys), "a signed request with another credential or signature does not verify");
  });

  constexpr std::string StorageKeys::*kKeys[] = {&StorageKeys::region, &StorageKeys::accessKeyId,
                                                 &StorageKeys::secretKey};
  std::string StorageKeys::*key = kKeys[changes.pick(std::size(kKeys))];
  changes.forEach(keys.*key, 1, [&](std::string changed) {
    StorageKeys others = keys;
    others.*key = std::move(changed);
    fuzz::require(!verifies(request, others), "a request does not verify with other keys");
  });
}

// Each part is read from its own place, as the text after its name; a name that is not there gives nothing.
void checkParts(std::string_view authorization) {
  for (const std::string_view name : {"Credential=", "SignedHeaders=", "Signature="}) {
    const std::string part = server::partOf(authorization, name);
    fuzz::require(part.empty() || authorization.find(std::string(name) + part) != std::string_view::npos,
                  "a part of the authorization is the text after its name");
  }
}

void checkStorageSignature(const Request& asSent, const StorageKeys& keys, const Changes& changes) {
  verifies(asSent, keys);
  checkStamp(std::string(asSent.header("x-amz-date")));
  checkParts(asSent.header("Authorization"));
  Request request = withoutSignature(asSent);
  server::addStorageSignature(request, keys, kNow);
  checkTimes(request, keys);
  checkChangedRequest(request, keys, changes);
  checkChangedHeader(request, keys, changes);
  checkChangedAuthorization(request, keys, changes);
}

}  // namespace

fuzz::Misses fuzz::play(std::string_view input) {
  const Parts parts = partsOf(input);
  const Changes changes(input);
  checkFormSignature(parts.request.body, parts.key, changes);
  const StorageKeys keys{.region = "us-east-1", .accessKeyId = "BRAMBLIXFUZZ00000001", .secretKey = parts.key};
  checkStorageSignature(parts.request, keys, changes);
  return {};
}
