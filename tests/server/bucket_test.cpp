/*
 * Stores, reads and deletes players' pictures over the storage paths, with requests signed by the
 * keys that the server hands to its clients. A request is built, signed at the test's current time
 * and then sent, at times altered in between, and the status code tells how far it got. Reading
 * needs no signature.
 */
#include "server/storage_signature.h"
#include "tests/server/world.h"

namespace server::test {
namespace {

// The length is given because a zero byte stands in the middle, where a plain C string would end:
// 4 bytes and 7 letters.
const std::string kJpeg("\xFF\xD8\xFF\0picture", 11);

class Bucket : public World {
 protected:
  Request signedBy(const StorageKeys& signer, const std::string& method, const std::string& key,
                   const std::string& body) {
    Request request{.method = method,
                    .target = "/storage/bramblix/" + key,
                    .headers = {{"Host", "h"}},
                    .body = body,
                    .secure = true};
    addStorageSignature(request, signer, now);
    return request;
  }

  int put(const std::string& key, const std::string& body) { return exchange(signedBy(keys, "PUT", key, body)).status; }

  // Must stay above keys, which is initialized from it; members are set up in the order of their
  // declaration.
  Json configuration = Json::parse(server->clientConfiguration());
  StorageKeys keys{configuration["storage_region"], configuration["storage_access_key_id"],
                   configuration["storage_secret_key"]};
  std::string picture = "users/" + signUp("Alice").id + ".jpg";
};

TEST_F(Bucket, KeepsAPictureForAnyoneToRead) {
  EXPECT_EQ(put(picture, kJpeg), 200);
  restart();
  // The query after the name does not change which picture is found.
  EXPECT_EQ(get("storage/bramblix/" + picture + "?1700000000").body, kJpeg);
  EXPECT_EQ(exchange(signedBy(keys, "DELETE", picture, "")).status, 204);
  EXPECT_EQ(get("storage/bramblix/" + picture).status, 404);
  EXPECT_EQ(Json::parse(get("storage/bramblix/android_iaps.json").body).at(5)["productIdentifier"], ".tier6");
}

TEST_F(Bucket, TakesOnlyPlayersPictures) {
  // The name ends in .jpg, so it is the content that is refused.
  EXPECT_EQ(put(picture, "<script>"), 415);
  // Eleven bytes more than 512 KiB.
  EXPECT_EQ(put(picture, kJpeg + std::string(512 * 1024, 'x')), 413);
  for (const char* key : {"users/nobody.jpg", "users/../../key.pem.jpg", "android_iaps.json"}) {
    EXPECT_EQ(put(key, kJpeg), 404) << key;
  }
}

// For fifteen minutes a signed change that was heard in the clear could be sent again.
TEST_F(Bucket, ChangesPicturesOverTlsOnly) {
  EXPECT_EQ(put(picture, kJpeg), 200);
  for (Request request : {signedBy(keys, "PUT", picture, kJpeg + "other"), signedBy(keys, "DELETE", picture, "")}) {
    // Cleared after signing, so the signatures still hold and the plain connection is the sole
    // reason for the 403.
    request.secure = false;
    EXPECT_EQ(exchange(request).status, 403) << request.method;
  }
  EXPECT_EQ(get("storage/bramblix/" + picture).body, kJpeg);
}

TEST_F(Bucket, RefusesWhatIsNotAsItWasSigned) {
  const Request good = signedBy(keys, "PUT", picture, kJpeg);
  std::vector<Request> bad(4, good);
  bad[0].body += 'x';
  bad[1].method = "DELETE";
  // Keeps Host and drops the headers that signing added.
  bad[2].headers.resize(1);
  bad[3] = signedBy({keys.region, keys.accessKeyId, "guess"}, "PUT", picture, kJpeg);
  for (const Request& request : bad) EXPECT_EQ(exchange(request).status, 403);
  // Nothing in the request has changed; its signature has simply become too old.
  advance(16min);
  EXPECT_EQ(exchange(good).status, 403);
}

}  // namespace
}  // namespace server::test
