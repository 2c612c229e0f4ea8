// Where a check of Boost's own fails in a build that keeps its checks. An optimised build leaves them all out.

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <boost/assert.hpp>

namespace {

// Beast 1.81 holds that the last chunk of a body, read again once more bytes have come, is at least five bytes long.
// That is so only when a chunk came before it and left a line's end to read: an empty body's "0\r\n", with one byte
// more, is four, and what the parser then reads lies within them. A client that sends its bytes slowly must not stop
// a server that keeps the checks, so this one is let pass.
bool isKnownToBeWrong(std::string_view expression, std::string_view file) {
  return expression == "n >= 5" && file.ends_with("beast/http/impl/basic_parser.ipp");
}

}  // namespace

namespace boost {

void assertion_failed_msg(const char* expression, const char* message, const char* function, const char* file,
                          long line) {
  if (isKnownToBeWrong(expression, file)) return;
  std::fprintf(stderr, "%s:%ld: %s: Assertion `%s' failed: %s\n", file, line, function, expression, message);
  std::abort();
}

void assertion_failed(const char* expression, const char* function, const char* file, long line) {
  assertion_failed_msg(expression, "", function, file, line);
}

}  // namespace boost
