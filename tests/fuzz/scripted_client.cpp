/*
 * Plays a script against the app on a fake device and reports the lines that came to nothing. The
 * constructor wires the fake network and the social network to replyTo(), which looks into the
 * replies that "serve" steps have stored. play() hands every other step to take(), which passes on
 * to takeFromPlayer() what a player would do, and after each step that worked it lets time run and
 * checks the drawing. No app exists until a "launch" step, and until then only "launch" and
 * "serve" are accepted.
 */
#include "fuzz/scripted_client.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/files.h"
#include "base/text.h"
#include "fuzz/seeded_secrets.h"
#include "ui/notifications.h"

namespace fuzz {
namespace {

constexpr std::string_view kHost = "https://bramblix.test/";
constexpr std::string_view kLiveWait = "live/subscribe";

// Long enough for a reply and a change of scene.
constexpr Duration kStepTime = 1500ms;

// Every address is put under the one host, since requireSound() refuses a request to any other.
core::Config configOf(core::Edition edition) {
  const std::string host(kHost);
  core::Config config = core::defaultConfig(edition);
  config.server = config.secure = host;
  config.live_origin = host + "live/";
  config.storage_url = config.storage_endpoint = host + "storage/";
  config.social_picture_url = host + "pictures/";
  config.social_page_id = "1";
  return config;
}

void requireSound(std::string_view url) {
  // Both bounds are needed: bytes above 127 are negative where char is signed and fail the first,
  // and where it is unsigned they fail the second.
  const auto isPrintable = [](char c) { return c > ' ' && c <= '~'; };
  require(url.starts_with(kHost) && url.find("..") == std::string::npos && std::ranges::all_of(url, isPrintable),
          "no reply bends an address");
}

// Gives -999 to 999: "1234" becomes 234, "-5" stays -5, and what is no number becomes 0.
float coordinateIn(std::string_view text) {
  return static_cast<float>(base::parseInteger(text).value_or(0) % 1000);
}

// The documents with which every game starts, made once in a process: the cache holds "u1", signed in.
class StartingDocuments {
 public:
  StartingDocuments() {
    const support::FakeClock clock;
    // The manager is a temporary, gone at the end of this statement and so before its files are
    // copied.
    services::DbManager(folder_.path(), clock)
        .SaveUser({.id = "u1",
                   .user_name = "alice",
                   .created = clock.now(),
                   .key = "key",
                   .active = true,
                   .inventory = {5, 100, 2, 2, 2, 2, 2}});
  }

  // Each client gets copies of its own, so what one game writes does not reach the next.
  // copy_file() throws if the target is already there.
  void copyTo(const std::filesystem::path& documents) const {
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder_.path())) {
      std::filesystem::copy_file(file, documents / file.path().filename());
    }
  }

 private:
  base::TemporaryFolder folder_;
};

}  // namespace

ScriptedClient::ScriptedClient(support::DeviceKind kind) : Player(kind, 1) {
  seedSecrets(1);
  frameTime = 250ms;
  device.http.peer = [this](const platform::HttpRequest& request, const support::FakeHttp::Reply& reply) {
    requireSound(request.url);
    // The wait on the live channel is left open on purpose; a "live" step answers it later.
    if (!request.url.ends_with(kLiveWait)) reply(replyTo(request.url));
  };
  // The "?" closes the path, so that a script can serve "social/me?" without also answering for
  // "social/me/friends".
  device.socialNetwork.graph = [this](const std::string& path) { return replyTo("social/" + path + '?'); };
  device.socialNetwork.dialog = [this](const std::string& action, const base::Form&) {
    // The dialog counts as completed even where no reply is served for it; only the response is
    // passed on, not the error.
    return platform::SocialDialogResult{.didComplete = true, .response = replyTo("dialog/" + action).response};
  };
  static const StartingDocuments kStart;
  kStart.copyTo(device.system.directories().documents);
}

Misses ScriptedClient::play(std::string_view script) {
  Misses misses;
  for (const std::string& line : linesOf(script)) {
    const Step step(line);
    if (step.word == "serve") {
      const Step route(step.rest);
      // The path ends at the first blank and the reply is all the rest, blanks included. Serving
      // the same path again replaces its reply.
      replies_[route.word] = route.rest;
    } else if (take(step)) {
      advance(kStepTime);
      draw();
    } else {
      misses.push_back(line);
    }
  }
  return misses;
}

void ScriptedClient::requireRecovery() {
  // Without replies every request but the live wait now fails at once. An alert counts as recovery
  // too, as the player can answer it.
  replies_.clear();
  for (Duration waited{}; device.native.indicatorShown && !device.native.alert(); waited += 1s) {
    require(waited < 60s, "the activity indicator goes away");
    advance(1s);
  }
}

// Needs an app. play() advances only after a step that take() has accepted, and the first of those
// is a launch.
void ScriptedClient::runFrame(Duration elapsed) {
  device.advance(elapsed);
  app_->advance(elapsed);
}

platform::NetworkEvent ScriptedClient::replyTo(std::string_view url) const {
  // The map is sorted, so the first path in order wins, not the longest: with "users" and
  // "users/login" both served, "users" answers for both. An empty path matches every address.
  for (const auto& [path, reply] : replies_) {
    if (url.find(path) != std::string::npos) return {.status = 200, .response = reply};
  }
  return {.isError = true};
}

void ScriptedClient::launch(core::Edition edition) {
  // The old app must be gone before the device ends its run, and the new one may start only after
  // that, so emplace() alone would not do.
  app_.reset();
  device.endApp();
  app_.emplace(device.interfaces(), configOf(edition), platform::LaunchOptions(), base::HashCost::Minimal);
}

bool ScriptedClient::take(const Step& step) {
  if (step.word == "launch") {
    launch(step.rest == "free" ? core::Edition::Free : core::Edition::Paid);
  } else if (!app_) {
    return false;
  } else if (step.word == "live" && device.http.isOpen(kLiveWait)) {
    device.http.reply(kLiveWait, step.rest);
  } else if (step.word == "wait") {
    advance(secondsIn(step.rest, 0s, 70s));
  } else if (step.word == "open") {
    app_->onOpen(step.rest);
  } else if (step.word == "resume") {
    app_->onSuspend();
    app_->onResume();
  } else {
    return takeFromPlayer(step);
  }
  return true;
}

bool ScriptedClient::takeFromPlayer(const Step& step) {
  if (step.word == "see") return sees(step.rest);
  if (step.word == "answer") return answerAlert(step.rest);
  // Seeing and answering work while an alert or the activity indicator is up; all steps below are
  // refused then.
  if (device.native.alert() || device.native.indicatorShown) return false;
  if (step.word == "tap") return tapFirst(step.rest);
  if (step.word == "back") return app_->onBackKey();
  // Cut at the first "=", so the text may hold more of them: "name=a=b" types "a=b" into "name".
  // Without any "=" the step is a miss.
  if (const auto equals = step.rest.find('='); step.word == "type" && equals != std::string_view::npos) {
    return fill(step.rest.substr(0, equals), step.rest.substr(equals + 1));
  }
  if (const Step place(step.rest); step.word == "touch") tapAt({coordinateIn(place.word), coordinateIn(place.rest)});
  if (step.word == "scroll") app_->onWheel(stage().screen().center(), 1e6F);
  return step.word == "touch" || step.word == "scroll";
}

// A notification would take a tap that is meant for the header.
bool ScriptedClient::tapFirst(const std::string& label) {
  const auto& notifications = context().ui.notifications.queue();
  // The queue is held by reference, so the loop sees it empty itself as time runs, and gives up
  // after 10 seconds.
  for (int i = 0; i < 10 && !notifications.empty(); ++i) advance(1s);
  auto targets = findTexts(label);
  if (targets.empty()) targets = findPictures(label);
  // Asked again because an alert or the indicator may have come up during the wait above. The
  // targets, too, are looked up only after it, since the scene may have changed.
  if (targets.empty() || device.native.alert() || device.native.indicatorShown) return false;
  tapAt(targets.back()->stageBounds().center());
  return true;
}

bool ScriptedClient::fill(std::string_view field, std::string text) {
  for (support::FakeControl* control : device.native.shown(support::FakeControl::Kind::Field)) {
    if (control->content != field) continue;
    device.native.type(*control, std::move(text));
    return true;
  }
  return false;
}

bool ScriptedClient::answerAlert(const std::string& button) {
  const platform::Alert* alert = device.native.alert();
  if (!alert || std::ranges::count(alert->buttons, button) == 0) return false;
  answer(button);
  return true;
}

void ScriptedClient::draw() {
  // Cleared first, so that the check below sees the triangles of this drawing alone.
  device.canvas.clear();
  app_->draw();
  const auto isFinite = [](const platform::Vertex& corner) {
    // One sum tests both: an infinity or NaN in either coordinate carries over, and opposite
    // infinities add up to NaN.
    return std::isfinite(corner.position.x + corner.position.y);
  };
  require(std::ranges::all_of(device.canvas.triangles, isFinite), "all that is drawn has a place");
}

}  // namespace fuzz
