/*
 * Builds one HTML page of the sandbox's people, posts and invitations, read afresh from the
 * database for each view, and serves the portraits on it. Each person's row is a form that posts
 * the id back to the page's own address, where likePage stores the like and shows the page again.
 * Names and texts are escaped on their way into the markup.
 */
#include "server/sandbox/page.h"

#include <fmt/format.h>

#include "base/text.h"
#include "server/api/pages.h"
#include "server/sandbox/social.h"

namespace server::sandbox {
namespace {

constexpr int kPortraits = 5;
constexpr int kEntriesShown = 20;

// The picture's address is relative to "/sandbox/page/" and so leads to "/sandbox/pictures/";
// without the slash at the end of the page's path it would lead to "/pictures/". The last field
// takes ready markup and is not escaped.
constexpr char kPerson[] = R"(<form class="row" method="post">
<img src="../pictures/{0}/picture" width="40" height="40" alt=""><span>{1}</span>
<input type="hidden" name="id" value="{0}">{2}</form>
)";

std::string peopleHtml(Database& db) {
  std::string html = "<p>This is no real social network. Like Bramblix as:</p>\n";
  Rows rows = db.query("SELECT id, name, likes FROM sandbox_people ORDER BY folded_name");
  bool likes = false;
  for (std::string id, name; rows.next(id, name, likes);) {
    html += fmt::format(kPerson, id, pages::escape(name), likes ? "Likes this" : "<button>Like</button>");
  }
  return html;
}

std::string postsHtml(Database& db) {
  std::string html;
  Rows rows = db.query(
      "SELECT name, text FROM sandbox_posts JOIN sandbox_people ON sandbox_people.id = author"
      " ORDER BY sandbox_posts.id DESC LIMIT ?",
      {kEntriesShown});
  for (std::string name, text; rows.next(name, text);) {
    html += fmt::format("<p><b>{}</b>: {}</p>\n", pages::escape(name), pages::escape(text));
  }
  return html.empty() ? html : "<h2>Posts</h2>\n" + html;
}

std::string namesOf(Database& db, std::string_view ids) {
  std::vector<std::string> names;
  for (const std::string& id : base::split(ids)) {
    // recipientsOf checked the ids before they were stored; one without a person would make
    // value() throw.
    names.push_back(db.first<std::string>("SELECT name FROM sandbox_people WHERE id = ?", {id}).value());
  }
  // Escaped here once for the whole list, so callers must not escape it again.
  return pages::escape(fmt::to_string(fmt::join(names, ", ")));
}

std::string requestsHtml(Database& db) {
  std::string html;
  Rows rows = db.query("SELECT id, sender, recipients, message FROM sandbox_requests ORDER BY rowid DESC LIMIT ?",
                       {kEntriesShown});
  for (std::string id, sender, recipients, message; rows.next(id, sender, recipients, message);) {
    html += fmt::format("<p><b>{}</b> to <b>{}</b>: {}<br><code>./play --open '{}'</code></p>\n", namesOf(db, sender),
                        namesOf(db, recipients), pages::escape(message), linkTo(id));
  }
  return html.empty() ? html : "<h2>Invitations</h2>\n" + html;
}

}  // namespace

Outcome showPage(Call& call) {
  return pages::html("Sandbox page", peopleHtml(call.db) + postsHtml(call.db) + requestsHtml(call.db));
}

Outcome likePage(Call& call) {
  if (!call.db.run("UPDATE sandbox_people SET likes = 1 WHERE id = ?", {call.text("id")})) refuseUnknownPath();
  return showPage(call);
}

Outcome showPortrait(Call& call) {
  if (!call.db.exists("SELECT 1 FROM sandbox_people WHERE id = ?", {call.pathId})) refuseUnknownPath();
  // The same person keeps the same portrait: an id that ends in 7 leaves 2 when divided by 5 and
  // gets portrait_2.png.
  return pages::picture(call,
                        fmt::format("sandbox/portrait_{}.png", base::parseInteger(call.pathId).value() % kPortraits));
}

}  // namespace server::sandbox
