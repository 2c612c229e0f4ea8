/*
 * Runs the app on a fake device whose HTTP requests, social network and store lead to the World's
 * server. The constructor wires these fakes and stocks the store before it launches the app. Time
 * takes a detour: advancing one client ends in its runFrame, which hands the frame to the World,
 * and that calls step on every client. The app can be quit and launched again while the device and
 * its fakes stay.
 */
#include "support/world/client.h"

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "support/world/world.h"

namespace support {
namespace {

base::Json jsonOf(const platform::NetworkEvent& event) {
  return base::parseJson(event.response).value_or(base::Json());
}

}  // namespace

Client::Client(World& world, const Setup& setup)
    : Player(setup.device, setup.seed), world_(world), config_(world.configFor(setup)) {
  // The device has its own copy of the clock, which starts at the world's time; World::skip and
  // step move it on from there.
  device.clock = world.clock_;
  device.http.peer = [this](const platform::HttpRequest& request, FakeHttp::Reply reply) {
    world_.carry(request, std::move(reply));
  };
  device.socialNetwork.graph = [this](const std::string& path) { return askGraph(path); };
  device.socialNetwork.dialog = [this](const std::string& action, const base::Form& params) {
    return completeDialog(action, params);
  };
  stockTheStore();
  launch();
}

Client::~Client() = default;

void Client::quit() {
  // context_ still points into the destroyed app until the next launch, so context() and what
  // builds on it need isRunning().
  app_.reset();
  device.endApp();
}

void Client::launch(platform::LaunchOptions options) {
  auto app = std::make_unique<app::App>(device.interfaces(), config_, options, base::HashCost::Minimal);
  // Taken while the concrete type is known, since app_ keeps only the interface. The move leaves
  // the object where it is, so the pointer stays valid.
  context_ = &app->context();
  app_ = std::move(app);
  suspended_ = false;
}

void Client::suspend() {
  suspended_ = true;
  app().onSuspend();
}

void Client::resume() {
  suspended_ = false;
  app().onResume();
}

bool Client::isOn(std::string_view sceneName) const {
  return scene() == sceneName && !context().scenes.isChanging();
}

void Client::runFrame(Duration elapsed) {
  world_.runFrame(elapsed);
}

void Client::step(Duration elapsed) {
  // Without a running app only the clock moves; the device itself is not advanced.
  if (!app_ || suspended_) {
    device.clock.sinceEpoch += elapsed;
    return;
  }
  device.advance(elapsed);
  app_->advance(elapsed);
}

void Client::stockTheStore() {
  for (const base::Json& product : jsonOf(world_.get(config_.store_url + "products?bundle_id=" + config_.bundle_id))) {
    device.store.products.push_back(
        {product.at("productIdentifier"), product.at("title"), product.at("localizedPrice")});
  }
  device.store.receiptFor = [this](const std::string& product) {
    return base::textAt(jsonOf(world_.post(config_.store_url + "purchase", base::Form().add("product", product))),
                        "receipt")
        .value_or("");
  };
}

std::string Client::useSocialName(const std::string& name) {
  const auto login = jsonOf(
      world_.post(config_.social_url + "login", base::Form().add("app_id", config_.social_app_id).add("name", name)));
  device.socialNetwork.loginAnswer = {platform::SocialLogin::Phase::Login, login.at("access_token")};
  return login.at("id");
}

platform::NetworkEvent Client::askGraph(const std::string& path) {
  return world_.get(config_.social_url + path + "?access_token=" + device.socialNetwork.loginAnswer.accessToken);
}

platform::SocialDialogResult Client::completeDialog(const std::string& action, base::Form params) {
  params.add("access_token", device.socialNetwork.loginAnswer.accessToken);
  if (action == "apprequests" && !params.get("to")) {
    const base::Json friends = jsonOf(askGraph("me/friends"));
    std::string ids;
    for (const base::Json& person : base::elementsOf(base::memberOf(friends, "data"))) {
      // Four commas mean five ids: at "a,b,c,d" there are three, so a fifth is added, and then no
      // more.
      if (std::ranges::count(ids, ',') < 4) ids += (ids.empty() ? "" : ",") + person.at("id").get<std::string>();
    }
    params.add("to", ids);
  }
  const bool isPost = action == "feed";
  const std::string key = isPost ? "post_id" : "request";
  // A post yields "post_id=" and its id, another action "request=" and its id; an answer without
  // that key leaves the response empty although the dialog completed.
  const auto id = base::textAt(jsonOf(world_.post(config_.social_url + (isPost ? "me/feed" : action), params)), key);
  return {.didComplete = true, .response = id ? key + '=' + *id : ""};
}

}  // namespace support
