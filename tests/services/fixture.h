/*
 * Gives the service tests a Phone that runs the services on a fake device and lets the test answer
 * or fail the requests they send. Construction puts the addresses into the setup, defines the
 * scenes, opens one and signs a user in, so a test can call a service straight away. The helpers
 * reply and loseConnection pair the server's answer with the time its handling needs.
 */
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/translations.h"
#include "services/services.h"
#include "support/sandbox.h"
#include "ui/notifications.h"

namespace services {

using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

// The services over blank scenes, with the test playing the server. Alice is signed in on the games list.
class Phone : public support::Sandbox {
  struct Blank : engine::Scene {
    using Scene::Scene;
    void createScene() override {}
  };

 public:
  explicit Phone(support::Setup setup = {}) : Sandbox(withAddresses(std::move(setup))) {
    using namespace core::scene;
    // Every scene name must be defined before gotoScene is called below.
    for (const auto name : {kLoginSelect, kGames, kMatch, kRound, kTutorial, kMaintenance, kTransit}) {
      scenes.define(name, [](engine::Group& parent) -> engine::Scene& { return parent.add<Blank>(); });
    }
    scenes.gotoScene(kGames);
    signInAs("u1");
  }

  // The order of these members matters: services is built from scenes, and the constructor's body
  // uses both.
  engine::SceneManager& scenes = root().add<engine::SceneManager>();
  Services services{ui(), scenes, base::HashCost::Minimal};
  support::FakeHttp& http = device.http;

  // Signs in at the session itself, with no login request, so no password is known for this user.
  // Calling it again switches users without a logout.
  void signInAs(const std::string& id) {
    services.session.signIn({.id = id, .user_name = "alice", .key = "secret", .inventory = {.brambits = 100}});
  }

  const core::UserRecord& user() const { return services.session.user(); }
  const std::string& scene() const { return scenes.currentName(); }
  bool isWaiting() const { return device.native.indicatorShown; }

  // Long enough for a managed request to handle it.
  void reply(std::string_view path, std::string body, int status = 200) {
    http.reply(path, std::move(body), status);
    advance(60ms);
  }

  // All five attempts of a managed request.
  void loseConnection(std::string_view path) {
    // The two seconds after each failure let the next attempt go out, so that there is an open
    // request to fail.
    for (int attempt = 0; attempt < 5; ++attempt) {
      http.fail(path);
      advance(2s);
    }
  }

  void poll(std::string body) {
    services.poll.pullData();
    reply("games_and_invitations", std::move(body));
  }

  // Those on the screen or waiting for it; an error begins with "!".
  Texts notifications() const {
    Texts texts;
    for (const auto& entry : ui().notifications.queue()) {
      texts.push_back((entry.kind == uix::NotificationKind::Error ? "!" : "") + entry.text);
    }
    return texts;
  }

 private:
  // Static because it runs while the base class is being built, before the members exist. It
  // replaces any configure function that the caller has set.
  static support::Setup withAddresses(support::Setup setup) {
    setup.configure = [](core::Config& config) {
      config.server = "http://api/";
      config.secure = "https://api/";
      config.live_origin = "http://live/";
      config.live_subscribe_key = "sub";
      config.storage_url = "http://bucket/";
      config.storage_endpoint = "https://store/";
      config.social_picture_url = "http://social/";
    };
    return setup;
  }
};

inline constexpr auto kIgnore = [](const auto&...) {};

}  // namespace services
