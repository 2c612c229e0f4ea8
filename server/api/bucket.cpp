/*
 * Serves, stores and deletes players' pictures and lists the products. Changing a picture takes a
 * storage signature, which `checkSignature` tests before anything else; reading one takes none.
 * Failures carry an HTTP status, and those that stop a change are thrown.
 */
#include "server/api/bucket.h"

#include <nlohmann/json.hpp>

#include "server/api/products.h"

namespace server::bucket {
namespace {

constexpr std::size_t kLargestPicture = 512 * 1024;
constexpr std::string_view kJpegStart = "\xFF\xD8\xFF";

// Storage clients go by the status.
[[noreturn]] void refuseWith(int status, std::string_view why) {
  throw Refusal(errorResponse(status, why));
}

void checkSignature(const Call& call) {
  if (!hasStorageSignature(call.request, call.services.storageKeys, call.now)) {
    refuseWith(403, "The signature of this request is not valid.");
  }
}

}  // namespace

Outcome getPicture(Call& call) {
  auto jpeg = call.db.first<std::string>("SELECT jpeg FROM pictures WHERE user_id = ?", {call.pathId});
  if (!jpeg) return errorResponse(404, "This player has no picture.");
  return Response{.contentType = "image/jpeg", .body = std::move(*jpeg)};
}

Outcome putPicture(Call& call) {
  checkSignature(call);
  const std::string& jpeg = call.request.body;
  if (!findUser(call.db, call.pathId)) refuseWith(404, "That player does not exist.");
  // Exactly 524288 bytes still pass.
  if (jpeg.size() > kLargestPicture) refuseWith(413, "That picture is too large.");
  // Only the first three bytes are looked at; the rest is stored as it came.
  if (!jpeg.starts_with(kJpegStart)) refuseWith(415, "That is not a JPEG picture.");
  call.db.run("INSERT OR REPLACE INTO pictures VALUES (?, ?)", {call.pathId, Blob{jpeg}});
  return Response{};
}

Outcome deletePicture(Call& call) {
  checkSignature(call);
  // Deleting a picture that does not exist matches no row and answers 204 as well.
  call.db.run("DELETE FROM pictures WHERE user_id = ?", {call.pathId});
  return Response{.status = 204};
}

Outcome getProducts(Call&) {
  return reply(productList("", "price"));
}

}  // namespace server::bucket
