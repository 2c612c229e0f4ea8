// For each seed, someone taps, drags and types at random for some minutes in changing weather, while a regular player
// keeps up a supply of matches. Nothing may crash, leak, be missing or stay in the way. Prints what was reached.

#include <algorithm>

#include <fmt/ranges.h>

#include "journeys/steps.h"
#include "modals/modal_window.h"
#include "services/services.h"
#include "soak/regular.h"
#include "soak/weather.h"
#include "ui/notifications.h"

namespace soak {
namespace {

using platform::Point, support::Client, support::FakeControl;
namespace scene = core::scene;

// The simulated time of one step. A spell of one minute takes 1200 steps, and the five spells
// 6000.
constexpr Duration kStep = 50ms;
constexpr int kSpells = 5;
constexpr Duration kSpell = 1min;

// The overlays that are on no modal stack, each with a text that only it shows.
constexpr std::pair<const char*, const char*> kOverlays[] = {{"help", "RESET NOW"}, {"end of round", "Round Score:"}};

// The same texts are typed into fields, delivered as notifications and appended to an opened link,
// so an addition here reaches all three.
std::vector<std::string> textsToType() {
  return {"",
          " ",
          "Alice",
          "Bobby",
          "Bob",
          "Carol",
          journeys::kPassword,
          "alice@example.org",
          "a@b",
          "Zoë Ångström 日本語 🙂",
          "\u202Eright to left\u200B",
          "two\nlines\t",
          "%s {} {0} %{me} %00 &x=1+2",
          "'; DROP TABLE users; --",
          "../../data.json",
          "\xFF\xC3",
          std::string(700, 'W')};
}

void collectListeners(engine::Node& node, std::vector<engine::Node*>& listeners) {
  // Leaves before the children are visited, so a hidden group hides all that is inside it, even
  // children that are marked visible.
  if (!node.isVisible) return;
  if (node.onTouch) listeners.push_back(&node);
  if (const auto* group = dynamic_cast<engine::Group*>(&node)) {
    for (const auto& child : group->children()) collectListeners(*child, listeners);
  }
}

// Runs two clients in one world: `client_` is tapped at random, while `rival_` is led by
// `regular_` so that there are matches to play. `run` goes through spells of weather, and between
// some of them it checks that the way home is open and leaves nothing behind.
class RandomTapper {
 public:
  RandomTapper(std::uint64_t seed, Tally& tally)
      : tally_(tally),
        dice_(seed),
        world_(seed),
        client_(join(seed)),
        rival_(journeys::registered(world_, "Bobby")),
        regular_(rival_, "Alice", dice_),
        weather_(world_, {&client_}, dice_, tally) {
    regular_.invites = true;
    if (dice_.oneIn(2)) journeys::startMatch(rival_, client_);
  }

  void run() {
    // The measure for all later visits, taken before any random act. The way home is checked after
    // the last spell in any case, and after one in three of the others.
    const std::size_t layers = layersAtHome();
    for (int spell = 0; spell < kSpells; ++spell) {
      weather_.turn(static_cast<Weather::Kind>(dice_.between(0, 2)));
      for (Duration passed{}; passed < kSpell; passed += kStep) step();
      if (spell == kSpells - 1 || dice_.oneIn(3)) {
        require(layersAtHome() == layers, "something stays on the stage: {}", client_.texts());
      }
    }
  }

 private:
  Client& join(std::uint64_t seed) {
    // Seed 7 gives device kind 2 with the free edition, seed 10 kind 0 with the paid one. Ten
    // seeds in a row cover each pair once.
    const support::Setup setup{.device = static_cast<support::DeviceKind>(seed % 5),
                               .edition = seed % 2 ? core::Edition::Free : core::Edition::Paid};
    const bool hasSocialNetwork = setup.device != support::DeviceKind::Simulator;
    if (dice_.oneIn(3) && hasSocialNetwork) return journeys::registeredSocially(world_, "Alice", setup);
    Client& client = journeys::registered(world_, "Alice", setup);
    client.useSocialName("Ada Pebble");
    return client;
  }

  bool aboutEvery(Duration time) { return dice_.aboutEvery(time, kStep); }
  bool takesTouches() const { return !device().native.alert() && !device().native.indicatorShown; }
  support::FakePlatform& device() const { return client_.device; }

  Point anywhere() {
    const platform::Rect screen = client_.stage().screen();
    return {dice_.uniform(screen.x, screen.right()), dice_.uniform(screen.y, screen.bottom())};
  }

  void step() {
    weather_.advance(kStep);
    checkIndicator();
    if (aboutEvery(1s)) regular_.act();
    if (aboutEvery(1s)) look();
    if (aboutEvery(200ms)) act();
    if (aboutEvery(20s)) changeThePhone();
    // The flag is flipped in the argument itself, so it and the world stay in step. Maintenance
    // comes about every five minutes and lasts about five seconds.
    if (aboutEvery(underMaintenance_ ? 5s : 5min)) world_.setMaintenance(underMaintenance_ = !underMaintenance_);
    if (aboutEvery(5min)) sleepOverNight();
    // Reading the request also clears it, so one request to exit leads to one relaunch.
    if (std::exchange(device().system.exitRequested, false)) relaunch();
  }

  // The next poll would hide a forgotten indicator, so it is caught as soon as nothing is awaited.
  void checkIndicator() {
    // Open requests to a /live/ address do not count as awaited, or a standing poll would excuse
    // any indicator.
    const bool awaitsReply = std::ranges::any_of(
        device().http.openUrls(), [](const std::string& url) { return url.find("/live/") == std::string::npos; });
    // One step without the indicator, or with a reply awaited, sets the time back to zero. Only an
    // unbroken stretch counts, and it fails at the 101st step, with 5.05 s.
    idleIndicator_ = device().native.indicatorShown && !awaitsReply ? idleIndicator_ + kStep : 0s;
    if (idleIndicator_ > 5s) fail("the indicator waits for nothing over {}", client_.texts());
  }

  void look() {
    device().canvas.clear();
    client_.app().draw();
    // Counts looks and not visits, so these figures grow with the time spent on a scene.
    ++tally_["scene: " + client_.scene()];
    if (const uix::ModalWindow* dialog = client_.context().modals.top()) {
      ++tally_["dialog: " + dialog->title().getText()];
    }
    for (const auto& [name, text] : kOverlays) {
      if (client_.seesText(text)) ++tally_[fmt::format("overlay: {}", name)];
    }
    if (client_.seesPicture("free_lives*")) ++tally_["overlay: free lives"];
  }

  void act() {
    ++tally_["actions"];
    if (const platform::Alert* alert = device().native.alert()) {
      // An act comes about every 200 ms and one in three answers, so an alert stands for some 600
      // ms on average, with the app running beneath it.
      if (!dice_.oneIn(3)) return;
      ++tally_["alert: " + alert->title];
      hands_.answerAnyhow();
    } else if (dice_.oneIn(60)) {
      // Typing is tried one time in three. When there is no field to type into, `type` returns
      // false and the act becomes a touch instead.
      client_.pressBack();
    } else if (takesTouches() && !(dice_.oneIn(3) && type())) {
      touch();
    }
  }

  void touch() {
    const game::Board* board = boardOf(client_);
    // Of sixteen equal draws, nine go to listeners by default and three to a move. Without a board
    // those three go to listeners too, which makes twelve.
    switch (dice_.between(1, 16)) {
      case 1: return client_.tapAt(anywhere());
      case 2: return drag();
      case 3: return client_.app().onWheel(anywhere(), dice_.uniform(-300, 300));
      case 4:
      case 5:
      case 6: return board ? hands_.makeAMove(*board) : tapAListener();
      case 7: return static_cast<void>(hands_.tapPicture("game/quit_btn") || hands_.tapPicture("score_play_btn.png"));
      default: return tapAListener();
    }
  }

  // Left to chance alone, the dialogs with the most buttons would take most of the time.
  void tapAListener() {
    if (dice_.oneIn(10) && hands_.tapPicture("modals/close_btn")) return;
    std::vector<engine::Node*> listeners;
    // The pointers are good only for the tree as it is now, so they are collected afresh for each
    // tap.
    collectListeners(client_.stage().root(), listeners);
    hands_.tapAnyOf(listeners);
  }

  // The screen may change under the finger.
  void drag() {
    const Point from = anywhere();
    client_.press(from);
    // With no moves this is a plain tap. Half the moves stay at the starting point, so a finger
    // that only rests is covered as well.
    for (int moves = dice_.between(0, 4); moves > 0; --moves) {
      world_.advance(dice_.between(0ms, 300ms), kStep);
      client_.moveTo(dice_.oneIn(2) ? anywhere() : from);
    }
    client_.release();
  }

  bool type() {
    const auto fields = device().native.shown(FakeControl::Kind::Field);
    if (fields.empty()) return false;
    // Random texts would hardly ever make a matching name and password, so half the tries on a
    // login with two fields use the right ones.
    if (client_.isOn(scene::kLogin) && fields.size() == 2 && dice_.oneIn(2)) {
      device().native.type(*fields[0], "Alice");
      device().native.type(*fields[1], journeys::kPassword);
      // If the button cannot be tapped this gives false, and `act` goes on to touch the screen.
      return hands_.tap("LOG IN");
    }
    device().native.type(*dice_.anyOf(fields), dice_.anyOf(texts_));
    if (dice_.oneIn(3)) device().native.pressReturn();
    return true;
  }

  // How the phone's services will answer from now on.
  void changeThePhone() {
    using Outcome = platform::Transaction::State;
    device().store.outcome = dice_.anyOf(std::array{Outcome::Purchased, Outcome::Cancelled, Outcome::Failed});
    device().store.allowsPurchases = !dice_.oneIn(5);
    device().gameNetwork.isAvailable = !dice_.oneIn(3);
    device().ads.hasAds = !dice_.oneIn(3);
    device().native.sharesAreSent = dice_.oneIn(2);

    const auto picture = device().system.directories().temporary / "photo.jpg";
    // Written before its path is handed out, so a pick finds a file there.
    base::writeFile(picture, support::fakeJpeg("a face"));
    device().native.pictureToPick = dice_.oneIn(3) ? std::nullopt : std::optional(picture);

    if (dice_.oneIn(4)) client_.app().onNotification(dice_.anyOf(texts_));
    if (dice_.oneIn(4)) {
      // The link's own target is percent-encoded, but the text is appended raw, so odd bytes and
      // stray percent signs reach the code that reads links.
      client_.app().onOpen("bramblix://open?target_url=bramblix%3A%2F%2Frequests%3Frequest_ids%3D" +
                           dice_.anyOf(texts_));
    }
  }

  void sleepOverNight() {
    client_.suspend();
    // Only the random client is asleep during the jump; the rival is not suspended.
    world_.skip(dice_.between(1h, 50h));
    client_.resume();
  }

  void relaunch() {
    client_.quit();
    client_.launch({.fromLocalNotification = dice_.oneIn(2)});
  }

  // In calm weather the buttons must lead home from anywhere. Gives how much lies on the stage there.
  std::size_t layersAtHome() {
    // Bad weather or maintenance could block the way by itself. With both ended first, a failure
    // to get home points to the app.
    weather_.turn(Weather::Kind::Calm);
    world_.setMaintenance(underMaintenance_ = false);
    // Each try takes at most one step home, then 300 ms pass, which allows about 600 tries.
    // Waiting notifications must be gone too, since being home alone does not end the loop.
    for (Duration waited{}; !headHome(client_, dice_) || !client_.ui().notifications.queue().empty(); waited += 300ms) {
      if (waited > 3min) fail("there is no way home from {}: {}", client_.scene(), client_.texts());
      world_.advance(300ms, kStep);
    }
    return client_.stage().root().children().size();
  }

  Tally& tally_;
  // Members are built in this order. `join` rolls the dice and registers in the world, and the
  // hands, the regular player and the weather take references to what stands above them, so moving
  // a line can hand out something not yet built.
  Dice dice_;
  support::World world_;
  Client& client_;
  Client& rival_;
  Hands hands_{client_, dice_};
  Regular regular_;
  Weather weather_;
  const std::vector<std::string> texts_ = textsToType();
  bool underMaintenance_ = false;
  Duration idleIndicator_{};
};

}  // namespace
}  // namespace soak

int main(int argc, char** argv) {
  return soak::runSeeds(argc, argv,
                        [](std::uint64_t seed, soak::Tally& tally) { soak::RandomTapper(seed, tally).run(); });
}
