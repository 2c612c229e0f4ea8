/*
 * Checks the base helpers for text, forms, digests, JSON and files, largely at their edges:
 * malformed bytes, broken escapes, deep nesting and a failed write. The tests share no state, and
 * the one for files makes its write fail in a child process.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "base/digest.h"
#include "base/files.h"
#include "base/form.h"
#include "base/json.h"
#include "base/text.h"

namespace base {
namespace {

using testing::ElementsAre;

TEST(Text, CountsAndCutsCharactersAndPassesOverStrayBytes) {
  EXPECT_EQ(utf8Length("Zoë"), 3);
  EXPECT_EQ(utf8Prefix("Zoëy", 3), "Zoë");
  EXPECT_EQ(utf8Prefix("Zoë", 0), "");
  // Stray bytes are neither counted nor copied, which leaves z and y.
  EXPECT_EQ(utf8Length("\x80z\xFFy"), 2);
  EXPECT_EQ(utf8Prefix("\x80z\xFF\x80yx", 2), "zy");
}

TEST(Text, DecodesOnlyWellFormedUtf8) {
  EXPECT_EQ(encodeUtf8(decodeUtf8("aë∞😀").value()), "aë∞😀");
  // In order: a lead byte with nothing after it, "/" written in two and in three bytes instead of
  // one, a surrogate, a code point above U+10FFFF and a lone continuation byte.
  for (const char* bad : {"\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
    EXPECT_FALSE(decodeUtf8(bad)) << testing::PrintToString(bad);
  }
}

TEST(Text, ChangesTheCaseOfAccentedLatinLettersOnly) {
  EXPECT_EQ(lower("ÉLODIE ÑØÜ ÐÝÞ×Ж@["), "élodie ñøü ÐÝÞ×Ж@[");
  EXPECT_EQ(upper("élodie ñøü ðÿß÷`{"), "ÉLODIE ÑØÜ ðÿß÷`{");
}

TEST(Text, SplitsOnRunsOfSeparators) {
  EXPECT_THAT(split("  two \t words "), ElementsAre("two", "words"));
  EXPECT_THAT(split("sheet.png", "."), ElementsAre("sheet", "png"));
}

TEST(Text, RefusesIdsThatCouldChangeAPath) {
  EXPECT_TRUE(isSafeId("u17_a-B"));
  for (const char* bad : {"", "..", "a/b", "a b", "a?b", "a%2F", "é"}) EXPECT_FALSE(isSafeId(bad)) << bad;
}

TEST(Form, SurvivesAnyValueAndIsSignedInItsPlainForm) {
  const std::string body = Form().add("msg", "a&b=c + é%41").add("n", 7).encode();
  EXPECT_EQ(body, "msg=a%26b%3Dc%20%2B%20%C3%A9%2541&n=7");
  EXPECT_EQ(Form::parse(body).get("msg"), "a&b=c + é%41");
  // A "%" without two hex digits after it stays as it is, and "+" is read as a space although
  // encode() writes %20.
  EXPECT_EQ(Form::parse("q=a+b%2%zz%").get("q"), "a b%2%zz%");
  // The escapes are decoded before signing, so this is the HMAC-MD5 of "what do ya want for
  // nothing?".
  EXPECT_EQ(formSignature("what%20do ya want for nothing%3F", "Jefe"), "750c783e6ab0b503eaa86e310a5db738");
}

TEST(Digest, SignsWithEachKeyInTurn) {
  const std::string longKey(131, '\xaa');
  const std::string longText = "Test Using Larger Than Block-Size Key - Hash Key First";
  // The second round returns to keys used before, so state left over from another key would show.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(hex(hmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(hex(hmacSha256(longKey, longText)), "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54");
    EXPECT_EQ(hex(hmacMd5("", "")), "74e6f7298a9c2d168935f58c001bad88");
  }
}

TEST(Digest, VerifiesOnlyTheRightPassword) {
  const std::string hash = hashPassword("pearl", HashCost::Minimal);
  EXPECT_THAT(hash, testing::StartsWith("$argon2id$"));
  EXPECT_TRUE(verifyPassword(hash, "pearl"));
  EXPECT_FALSE(verifyPassword(hash, "Pearl"));
  EXPECT_FALSE(verifyPassword("", ""));
  // A stored hash that was changed to ask for gigabytes or hours is refused unchecked.
  for (const auto& [from, to] : {std::pair{"m=8,", "m=4194304,"}, {"t=1,", "t=4294967295,"}, {"p=1$", "p=4$"}}) {
    std::string costly = hash;
    // find() must succeed or replace() throws, so the test relies on the minimal cost being
    // written with m=8, t=1 and p=1. Argon2 counts memory in KiB, so m=4194304 asks for 4 GiB.
    costly.replace(costly.find(from), std::string_view(from).size(), to);
    EXPECT_FALSE(verifyPassword(costly, "pearl")) << costly;
  }
}

TEST(Json, ToleratesWrongTypesAndRefusesDeepNesting) {
  const Json value =
      parseJson(R"({"id": 17, "n": "12", "half": 1.5, "huge": 1e300, "path": "../x", "no": false})").value();
  EXPECT_EQ(idAt(value, "id"), "17");
  EXPECT_EQ(integerAt(value, "n"), 12);
  for (const char* key : {"half", "huge", "path", "absent"}) EXPECT_FALSE(integerAt(value, key)) << key;
  EXPECT_FALSE(idAt(value, "path"));
  EXPECT_FALSE(flagAt(value, "no"));
  EXPECT_FALSE(textAt(Json::array({1}), "id"));
  EXPECT_FALSE(parseJson(std::string(1000, '[') + std::string(1000, ']')));
  // The escaped quote keeps the string open, so the 1000 brackets are text and the real depth is
  // 1.
  EXPECT_TRUE(parseJson(R"(["\")" + std::string(1000, '[') + R"("])"));
}

TEST(Files, AFailedWriteLeavesTheOldContentAndNoLitter) {
  const TemporaryFolder folder;
  const auto path = folder.path() / "data.json";
  ASSERT_TRUE(writeFile(path, "old"));

  // A limit on the size of files is the nearest thing to a full disk.
  const auto writeOnFullDisk = [&] {
    // Two bytes are too few for the 11 of "much longer". SIGXFSZ is ignored because it would
    // otherwise end the process instead of letting the write fail.
    const rlimit limit{.rlim_cur = 2, .rlim_max = 2};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::_Exit(writeFile(path, "much longer") ? 1 : 0);
  };
  // The limit holds for a whole process, so it is set in the child that EXPECT_EXIT starts; exit
  // code 0 means that writeFile() reported failure.
  EXPECT_EXIT(writeOnFullDisk(), testing::ExitedWithCode(0), "");

  EXPECT_EQ(readFile(path), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace base
