#include <csignal>
#include <future>

#include <curl/curl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "base/digest.h"
#include "base/form.h"
#include "base/json.h"
#include "tests/hosting/server_process.h"

namespace server::test {
namespace {

namespace fs = std::filesystem;
using base::Json;
using testing::HasSubstr;

struct Transfer {
  std::string url;
  std::string body;
  std::string method = body.empty() ? "GET" : "POST";
  std::vector<std::string> headers;
  std::string storageLogin;  // Signs the request, as a storage client does.
};

class Hosting : public testing::Test {
 protected:
  // The body of the answer, whatever its status.
  std::string fetch(const Transfer& transfer) const {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(nullptr, curl_slist_free_all);
    for (const auto& header : transfer.headers) headers.reset(curl_slist_append(headers.release(), header.c_str()));
    std::string answer;
    const auto set = [&curl](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
    set(CURLOPT_URL, transfer.url.c_str());
    set(CURLOPT_PROXY, "");
    set(CURLOPT_CAINFO, process->setting("certificate").c_str());
    set(CURLOPT_CUSTOMREQUEST, transfer.method.c_str());
    set(CURLOPT_HTTPHEADER, headers.get());
    if (!transfer.body.empty()) set(CURLOPT_POSTFIELDS, transfer.body.c_str());
    if (!transfer.storageLogin.empty()) {
      set(CURLOPT_USERPWD, transfer.storageLogin.c_str());
      set(CURLOPT_AWS_SIGV4, ("aws:amz:" + process->setting("storage_region") + ":s3").c_str());
    }
    set(CURLOPT_WRITEDATA, &answer);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t, std::size_t size, void* to) {
          static_cast<std::string*>(to)->append(data, size);
          return size;
        });
    EXPECT_EQ(curl_easy_perform(curl.get()), CURLE_OK) << transfer.url;
    return answer;
  }

  Json signUp(const std::string& name) const {
    const Transfer transfer{process->setting("secure") + "users/signup", "password=secret&user_name=" + name};
    return Json::parse(fetch(transfer)).at("user");
  }

  Json post(const Json& user, const std::string& path, base::Form form = {}) const {
    const std::string body = form.add("user_id", user["id"].get<std::string>()).encode();
    const std::string signature = base::formSignature(body, user["key"].get<std::string>());
    return Json::parse(fetch({process->setting("server") + path, body + "&signature=" + signature}));
  }

  Json listen(const Json& user, const std::string& cursor) const {
    return post(user, "live/subscribe",
                base::Form().add("subscribe_key", process->setting("live_subscribe_key")).add("cursor", cursor));
  }

  void playRound(const Json& user, int round, int result) const {
    post(user, "games/1/round_started", base::Form().add("round", round));
    post(user, "games/1/turn", base::Form().add("round", round).add("data", Json({{"result", result}}).dump()));
  }

  base::TemporaryFolder folder;
  std::optional<ServerProcess> process{std::in_place, folder.path(), std::vector<std::string>{"--sandbox"}};
};

TEST_F(Hosting, CarriesAWholeMatchThroughKills) {
  const Json alice = signUp("Alice");
  const Json bob = signUp("Bob");
  const std::string cursor = listen(alice, "").at("cursor");
  auto news = std::async(std::launch::async, [&] { return listen(alice, cursor); });
  post(alice, "invitations/random");
  post(bob, "invitations/random");
  EXPECT_EQ(news.get()["messages"].at(0)["game_id"], "1");

  for (int round = 1; round <= 3; ++round) {
    playRound(alice, round, 200);
    playRound(bob, round, 100);
    process.emplace(folder.path());
  }
  EXPECT_EQ(post(bob, "games/games_and_invitations")["games"].at(0)["winner"], alice["id"]);
  EXPECT_EQ(process->stop(SIGTERM), 0);
}

TEST_F(Hosting, TakesAPictureFromARealStorageClient) {
  const std::string key = "users/" + signUp("Alice")["id"].get<std::string>() + ".jpg";
  const std::string jpeg = "\xFF\xD8\xFF picture";
  fetch({.url = process->setting("storage_endpoint") + "bramblix/" + key,
         .body = jpeg,
         .method = "PUT",
         .headers = {"x-amz-content-sha256: " + base::hex(base::sha256(jpeg)), "Expect: 100-continue"},
         .storageLogin = process->setting("storage_access_key_id") + ':' + process->setting("storage_secret_key")});
  EXPECT_EQ(fetch({process->setting("storage_url") + key}), jpeg);

  EXPECT_THAT(fetch({process->setting("secure") + "images/bramblix_200.png"}), testing::StartsWith("\x89PNG"));
  for (int person = 1; person <= 8; ++person) {
    const std::string picture = "10000000000000" + std::to_string(person) + "/picture?width=95&height=95";
    EXPECT_THAT(fetch({process->setting("social_picture_url") + picture}), testing::StartsWith("\x89PNG"));
  }
}

TEST_F(Hosting, AnswersBadHttpAndKeepsItsFolderToItself) {
  const std::string plain = process->setting("server");
  EXPECT_THAT(fetch({plain + "users/login", "user_name=a"}), HasSubstr("secure connection"));
  EXPECT_THAT(fetch({plain + "search", std::string(2'000'000, 'x')}), HasSubstr("too large"));
  EXPECT_THAT(fetch({.url = plain, .headers = {"X: " + std::string(10'000, 'x')}}), HasSubstr("too large"));
  EXPECT_THAT(fetch({.url = plain, .method = "NOT HTTP"}), HasSubstr("not a valid request"));

  for (const char* secret : {"key.pem", "client.json", "bramblix.sqlite", "bramblix.sqlite-wal", "outbox"}) {
    EXPECT_EQ(fs::status(folder.path() / secret).permissions() & ~fs::perms::owner_all, fs::perms::none) << secret;
  }
  EXPECT_THAT([this] { ServerProcess second(folder.path()); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("another server")));
  EXPECT_EQ(process->stop(SIGTERM), 0);
}

}  // namespace
}  // namespace server::test
