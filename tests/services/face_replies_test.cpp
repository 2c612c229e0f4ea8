/*
 * Checks how answers of the social network are read: whether a list of likes holds a given id, and
 * what a dialog's response yields for a named field.
 */
#include "services/face_replies.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(FaceRepliesTest, ALikeFailsOnlyWithoutData) {
  // A missing or null data value is an error, while an empty list, or an object in place of a
  // list, only means that the like was not found.
  const struct {
    std::string body;
    Liking liking;
  } cases[] = {
      {R"({"data":[{"id":"1"},{"id":"42"}]})", Liking::Success},
      {R"({"data":[{"id":"1"}]})", Liking::NotFound},
      {R"({"data":[]})", Liking::NotFound},
      {R"({"data":{"id":"42"}})", Liking::NotFound},
      {R"({"data":null})", Liking::Error},
      {R"({"error":{"message":"expired"}})", Liking::Error},
  };
  for (const auto& [body, liking] : cases) {
    EXPECT_EQ(likingOf(ServerReply({.status = 200, .response = body}), "42"), liking) << body;
  }
}

TEST(FaceRepliesTest, ADialogWasSentWhenItsResponseNamesTheField) {
  // The text "repost_id=12" contains "post_id=" but yields an empty string, whereas a name without
  // an equals sign yields no value.
  const struct {
    std::string_view response;
    std::optional<std::string> postId;
  } cases[] = {
      {"fbconnect://success?post_id=12_34", "12_34"}, {"post_id=12&other=1", "12"},
      {"fbconnect://success?repost_id=12", ""},       {"fbconnect://success?post_id", std::nullopt},
      {"fbconnect://success", std::nullopt},
  };
  for (const auto& [response, postId] : cases) EXPECT_EQ(fieldOf(response, "post_id"), postId) << response;
}

}  // namespace
}  // namespace services
