/*
 * Builds the HTML pages and pictures that handlers send to browsers. `html` puts its title and
 * body into the template as they are, so callers pass text from outside through `escape` first.
 */
#include "server/api/pages.h"

#include <fmt/core.h>

#include "base/files.h"

namespace server::pages {
namespace {

// Goes into the page as an argument, so its braces need no doubling.
constexpr char kStyle[] = R"(
body { margin: 0; padding: 2em 1em; background: #2b1608; color: #743813; font: 17px/1.4 sans-serif }
main { max-width: 26em; margin: auto; padding: 1.5em; border-radius: 14px; background: #ffeccb; overflow-wrap: anywhere }
h1 { margin: 0 0 .5em; font-size: 1.5em } h1 small { display: block; color: #d07226; font-size: .6em }
input { display: block; box-sizing: border-box; width: 100%; margin: .3em 0 1em; padding: .5em; font: inherit }
button { padding: .45em 1.2em; border: 0; border-radius: 8px; background: #b85a14; color: #fff; font: inherit }
.row { display: flex; align-items: center; gap: .7em; margin: .4em 0 } .row span { flex: 1 }
a { color: #b85a14 }
)";

// This is a format string: a literal brace added here would have to be doubled. The title fills
// both places marked 0.
constexpr char kPage[] = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer"><title>Bramblix: {0}</title><style>{1}</style></head>
<body><main><h1><small>Bramblix</small>{0}</h1>
{2}
</main></body></html>
)";

}  // namespace

Outcome showLogo(Call& call) {
  return picture(call, "bramblix_200.png");
}

Response html(std::string_view title, std::string_view body) {
  return {.contentType = "text/html; charset=utf-8", .body = fmt::format(kPage, title, kStyle, body)};
}

// Turns five characters into numeric references, so that < becomes &#60;. Quotes are among them,
// so the result also fits inside a quoted attribute. Other bytes pass unchanged, which keeps UTF-8
// intact.
std::string escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (std::string_view("<>&\"'").find(c) == std::string_view::npos) {
      escaped += c;
    } else {
      escaped += fmt::format("&#{};", static_cast<int>(c));
    }
  }
  return escaped;
}

Response picture(const Call& call, std::string_view name) {
  auto png = base::readFile(call.services.options.assetDir / "images" / name);
  // A picture that cannot be read is answered like an unknown path.
  if (!png) refuseUnknownPath();
  return {.contentType = "image/png", .body = std::move(*png)};
}

}  // namespace server::pages
