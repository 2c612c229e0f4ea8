/*
 * Checks the text lookup with its placeholders and month names, and the small helpers that
 * shorten, date and split text. They are called directly with fixed inputs, except in the test
 * that searches the program's sources for keys and looks each one up in the English table.
 */
#include <gmock/gmock.h>

#include "core/english.h"
#include "core/translations.h"
#include "core/utils.h"
#include "engine/types.h"
#include "support/sources.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::StartsWith;

TEST(Translations, FillPlaceholdersInOnePass) {
  // Inserted values are not searched again, so the `%{opponent}` inside `me` stays as text. A
  // placeholder without a value, here `%{result}`, stays too.
  EXPECT_THAT(t("twitter.i_played_a_game", {{"me", "%{opponent} 100%1"}, {"opponent", "%{me}"}, {"unused", "x"}}),
              StartsWith("%{opponent} 100%1 just %{result} against %{me} "));
  EXPECT_EQ(t("no.such_key", {{"me", "Ada"}}), "...");
}

TEST(Translations, NameMonths) {
  EXPECT_EQ(_m("05 '03' 14:22"), "05 Mar 14:22");
  // Quoted 1 to 12 becomes a month's name, and with `#` its number without the leading zero: '#05'
  // gives 5. Anything else keeps its quotes, and the apostrophe in "it's" does not spoil the match
  // after it.
  EXPECT_EQ(_m("it's '12' '#05' '13' '0' '' '#' 'x"), "it's Dec 5 '13' '0' '' '#' 'x");
}

// A literal is a key when it is given to `t` or begins with one of the table's groups. Numbered keys are tried with 1.
TEST(Translations, HoldEveryKeyThatTheSourcesUse) {
  // The second pattern may also end at a brace, which catches the fixed part of a format string:
  // "tips.line{}" would give `tips.line`, tried as `tips.line1`.
  const auto uses = support::findInSources(
      R"re(\bt\("([^"]+)"[,)]|"((?:alert|android|btn|facebook|friends|label|modal|name|notification|)re"
      R"re(placeholder|profile_modal|row|settings_menu|tab|tips|title|twitter|welcome)\.[\w?]+)["{])re");
  for (const auto& [key, file] : uses) EXPECT_TRUE(englishText(key) || englishText(key + '1')) << key << " in " << file;
}

TEST(Utils, ShortenCountsCharacters) {
  // This is 16 characters but 17 bytes, as É takes two. One letter more is cut to 13 characters
  // and three dots, again 16. The dots stay whole even when the limit is 2.
  EXPECT_EQ(Utils::Shorten("Élodie Brookfiel", 16), "Élodie Brookfiel");
  EXPECT_EQ(Utils::Shorten("Élodie Brookfield", 16), "Élodie Brookf...");
  EXPECT_EQ(Utils::Shorten("Élodie", 2), "...");
}

TEST(Utils, AgesAreHoursUntilTheThirdDay) {
  const Timestamp now = platform::fromEpoch(1'000'000);
  EXPECT_EQ(Utils::getTimeDiff(now, now - 71h - 59min, " hours", " days"), "71 hours");
  EXPECT_EQ(Utils::getTimeDiff(now, now - 72h, " hours", " days"), "3 days");
  // A time in the future counts as 0 hours here, whereas `getDaysAgo` rounds down, so one second
  // ahead is already -1.
  EXPECT_EQ(Utils::getTimeDiff(now, now + 5h, " hours", " days"), "0 hours");
  EXPECT_EQ(Utils::getDaysAgo(now, now + 1s), -1);
}

TEST(Utils, ExplodeKeepsEmptyPieces) {
  EXPECT_THAT(Utils::Explode(":", "a::"), Optional(ElementsAre("a", "", "")));
  EXPECT_EQ(Utils::Explode("", "a"), std::nullopt);
}

}  // namespace
}  // namespace core
