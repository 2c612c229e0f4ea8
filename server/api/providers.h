#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The outside services that the server asks before it believes a client.
namespace server {

struct AppRequest {
  std::string sender;
  std::vector<std::string> recipients;
};

// Its ids are decimal digits, which no other account's id is.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  virtual std::optional<std::string> ownerOf(std::string_view accessToken) = 0;
  virtual std::optional<AppRequest> appRequest(std::string_view id) = 0;
};

struct Purchase {
  std::string transactionId;
  std::string product;
};

class Store {
 public:
  virtual ~Store() = default;

  virtual std::optional<Purchase> verify(std::string_view receipt) = 0;
};

}  // namespace server
