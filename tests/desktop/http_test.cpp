/*
 * Sends real requests through the curl client to a server process that the fixture starts. The
 * client makes progress when `transfer` and `deliver` are called, so `fetch` calls both in turn
 * until the reply is there, and the tests read as plain sequences of calls. They cover which
 * addresses and certificates are accepted, cancelling from inside a listener, and signed uploads
 * to the picture storage.
 */
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/form.h"
#include "base/json.h"
#include "core/config.h"
#include "desktop/curl_http.h"
#include "support/fake_device.h"
#include "tests/hosting/server_process.h"

namespace desktop {
namespace {

using platform::HttpRequest;
using platform::NetworkEvent;

// Against the real server, on loopback.
struct Http : testing::Test {
  static NetworkEvent fetch(CurlHttp& http, HttpRequest request) {
    std::optional<NetworkEvent> reply;
    // The listener writes to a local variable, which is sound because the function does not return
    // before it has been called.
    http.request(std::move(request), [&](const NetworkEvent& event) { reply = event; });
    while (!reply) {
      std::this_thread::sleep_for(1ms);
      http.transfer();
      http.deliver();
    }
    return *reply;
  }

  base::TemporaryFolder folder;
  // The server has to be up before `config` is read, since `client.json` describes how to reach
  // it.
  server::test::ServerProcess server{folder.path()};
  core::Config config = core::withConfigFile({}, folder.path() / "client.json");
};

TEST_F(Http, OnlyWhatIsSafeGetsThrough) {
  CurlHttp trusting(config.certificate);
  EXPECT_EQ(fetch(trusting, {.url = config.secure}).status, 200);
  const NetworkEvent missing = fetch(trusting, {.url = config.storage_url + "users/nobody.jpg"});
  // A 404 is still an answer from the server; `isError` is for exchanges that failed altogether.
  EXPECT_TRUE(missing.status == 404 && !missing.isError);
  // This file exists, so it is the kind of address that is refused, not a missing file.
  EXPECT_TRUE(fetch(trusting, {.url = "file://" + config.certificate}).isError);
  EXPECT_TRUE(fetch(trusting, {.url = ""}).isError);

  // Without the certificate, the same address that gave 200 above must fail.
  CurlHttp stranger("");
  EXPECT_TRUE(fetch(stranger, {.url = config.secure}).isError);
  CurlHttp frugal("", 4);
  // A reply beyond the limit of 4 is an error and is not handed over cut short.
  EXPECT_TRUE(fetch(frugal, {.url = config.live_origin + "time"}).isError);
}

TEST_F(Http, AListenerMayCancelARequestThatHasEndedToo) {
  CurlHttp http("");
  int replies = 0;
  std::array<CurlHttp::RequestId, 2> ids{};
  for (auto& id : ids) {
    id = http.request({.url = "gopher://refused"}, [&](const NetworkEvent&) {
      ++replies;
      // Cancels both requests, the one being reported included. Both have failed by then, but the
      // second has not been reported yet and must now stay silent, so one reply is counted.
      for (const auto each : ids) http.cancel(each);
    });
  }
  // An ordinary request keeps the client turning long enough for a second reply to show up, if
  // there were one.
  fetch(http, {.url = config.server});
  EXPECT_EQ(replies, 1);
}

TEST_F(Http, TheBucketTakesOurSignature) {
  CurlHttp http(config.certificate);
  const auto form = base::Form().add("user_name", "Alice").add("password", "open sesame");
  const NetworkEvent signUp =
      fetch(http, {.method = "POST", .url = config.secure + "users/signup", .body = form.encode()});
  // The picture's name comes from the new user's id: id 7 would give `users/7.jpg`.
  const std::string key =
      "users/" + base::idAt(base::parseJson(signUp.response).value()["user"], "id").value() + ".jpg";

  // The 100,000 zero bytes would be lost if a body were handled as a text that ends at the first
  // zero.
  const std::string picture = support::fakeJpeg(std::string(100'000, '\0'));
  const auto store = [&](const std::string& method, const std::string& body, const std::string& secret) {
    return fetch(http, {.method = method,
                        .url = config.storage_endpoint + "bramblix/" + key,
                        .headers = {{"Content-Type", "image/jpeg"}},
                        .body = body,
                        .signWith = {{config.storage_access_key_id, secret, config.storage_region}}})
        .status;
  };
  // The wrong secret is tried first, so the picture fetched below can only come from the upload
  // that was signed properly.
  EXPECT_EQ(store("PUT", picture, "forged"), 403);
  EXPECT_EQ(store("PUT", picture, config.storage_secret_key), 200);
  // Reading needs no signature. Comparing inside `EXPECT_TRUE` keeps the picture's bytes out of a
  // failure message.
  EXPECT_TRUE(fetch(http, {.url = config.storage_url + key}).response == picture);
  EXPECT_EQ(store("DELETE", "", config.storage_secret_key), 204);
}

}  // namespace
}  // namespace desktop
