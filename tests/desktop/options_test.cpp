/*
 * Checks how a command line, a configuration file and the environment become either Options to
 * start with or an Information text to print. The parse helper adds the program name and hands the
 * list to parseCommandLine. A mistake leaves it as a std::runtime_error with a one-line message.
 */
#include "desktop/options.h"

#include <gmock/gmock.h>

#include "base/files.h"

namespace desktop {
namespace {

using testing::HasSubstr;

// Takes the list by value, so the insertion leaves the caller's own list as it was; the test of
// mistakes still reads its last word afterwards.
auto parse(std::vector<const char*> arguments, core::Edition edition = core::Edition::Paid) {
  arguments.insert(arguments.begin(), "bramblix");
  return parseCommandLine(arguments, edition);
}

TEST(Options, EachEditionHasItsOwnDataDirectory) {
  ::setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(std::get<Options>(parse({})).dataDirectory, "/data/bramblix");
  EXPECT_EQ(std::get<Options>(parse({}, core::Edition::Free)).dataDirectory, "/data/bramblix-free");
}

TEST(Options, TheCommandLineHoldsOverTheFileAndTheLastOptionOverTheFirst) {
  const base::TemporaryFolder folder;
  const auto file = folder.path() / "client.json";
  base::writeFile(file, R"({"server": "http://file/", "secure": "https://file/"})");
  // The file sets both addresses and the line sets just the server, so secure must come from the
  // file. Here --config follows --server, which shows that the line wins whatever the order.
  const auto options =
      std::get<Options>(parse({"--server", "http://line:1", "--config", file.c_str(), "--data-dir", "a", "--data-dir",
                               "b", "--device", "tablet", "--open", "bramblix://x"}));
  // The address was given without a final slash and gains one.
  EXPECT_EQ(options.config.server, "http://line:1/");
  EXPECT_EQ(options.config.secure, "https://file/");
  EXPECT_EQ(options.dataDirectory, "b");
  EXPECT_EQ(options.device.info.model, "iPad");
  EXPECT_EQ(options.link, "bramblix://x");
}

TEST(Options, HelpAndVersionOpenNoWindow) {
  // std::get throws if parse returned Options instead, so this also checks which of the two came
  // back.
  EXPECT_THAT(std::get<Information>(parse({"--help"})).text, HasSubstr("--data-dir"));
  EXPECT_EQ(std::get<Information>(parse({"--version"})).text, "bramblix 2.0.0\n");
}

TEST(Options, AMistakeGetsOneLineThatNamesIt) {
  // Each list ends with the word its message must contain: the bad value where there is one, such
  // as "watch", otherwise the option itself.
  const std::vector<std::vector<const char*>> mistakes{
      {"--colour"}, {"--device", "watch"}, {"--config", "/no/such/file"}, {"ftp://x"}, {"--data-dir"}};
  for (const auto& arguments : mistakes) {
    EXPECT_THAT([&] { parse(arguments); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                               HasSubstr(arguments.back()), testing::Not(HasSubstr("\n")))));
  }
  EXPECT_THROW(parse({"--secure", "file:///etc"}), std::runtime_error);
}

}  // namespace
}  // namespace desktop
