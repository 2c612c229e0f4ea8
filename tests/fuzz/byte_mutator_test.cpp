/*
 * Checks the dictionary reader against a small file, and the mutator by the kinds of change that a
 * thousand mutations show.
 */
#include "fuzz/byte_mutator.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "fuzz/dictionary.h"

namespace fuzz {
namespace {

TEST(Dictionary, ReadsLibFuzzersEscapesAndNames) {
  const base::TemporaryFolder folder;
  const auto file = folder.path() / "words.txt";
  // The raw string keeps the backslashes, so the reader itself must decode them. The quoted text
  // in the comment line must not become a word, and the name before the equals sign is dropped.
  base::writeFile(file, R"(# "a comment"
"plain"
marker="\xFF\xd8"
"\"quoted\" \\"
)");
  EXPECT_EQ(readDictionary(file), (std::vector<std::string>{"plain", "\xFF\xD8", "\"quoted\" \\"}));

  // A backslash and an n, not a line break: an escape that the reader must refuse.
  base::writeFile(file, R"("\n")");
  EXPECT_THROW(readDictionary(file), std::invalid_argument);
}

// Over enough mutations every kind of change shows, and none makes an input longer than libFuzzer's longest.
TEST(ByteMutator, ShortensLengthensAndPutsInTheDictionarysWords) {
  ByteMutator mutator(1, {"%ZZ"});
  const std::string seed(100, 'a');
  bool isShortened = false, isLengthened = false, hasWord = false, hasOtherByte = false;
  for (int i = 0; i < 1000; ++i) {
    const std::string input = mutator.mutate(seed);
    isShortened |= input.size() < seed.size();
    isLengthened |= input.size() > seed.size();
    hasWord |= input.find("%ZZ") != std::string::npos;
    hasOtherByte |= input.find_first_not_of("a%Z") != std::string::npos;
    // Starts at the limit, so any net growth would show if the result were not cut.
    EXPECT_LE(mutator.mutate(std::string(4096, 'a')).size(), 4096u);
  }
  EXPECT_TRUE(isShortened && isLengthened && hasWord && hasOtherByte);
}

}  // namespace
}  // namespace fuzz
