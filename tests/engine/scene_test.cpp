/*
 * Checks the order in which a scene manager calls its scenes' hooks when one scene replaces
 * another. The scenes write their events to one log that the fixture owns. The fixture brings in
 * scene a and clears the log, so a test sees just what its own switch causes.
 */
#include "engine/scene.h"

#include <gmock/gmock.h>

#include "engine/shapes.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LoggingScene : public Scene {
 public:
  LoggingScene(Group& parent, std::string name, std::vector<std::string>& log)
      : Scene(parent), name_(std::move(name)), log_(log) {}

  std::function<void()> onExit;

 private:
  void note(const std::string& event) { log_.push_back(event + ' ' + name_); }

  void createScene() override {
    note("create");
    add<Rectangle>(stage().screen()).onTouch = [this](const Touch& touch) {
      if (touch.phase == TouchPhase::Began) note("touch");
      return true;
    };
    after(700ms, [this] { note("timer"); });
  }

  void enterScene() override { note("enter"); }
  void didExitScene() override { note("gone"); }

  void exitScene() override {
    note("exit");
    if (onExit) onExit();
  }

  std::string name_;
  std::vector<std::string>& log_;
};

class Scenes : public testing::Test {
 protected:
  // The advance matches the 500 ms effect, so a is fully in before a test starts.
  Scenes() {
    scenes.effect = {500ms};
    for (const std::string name : {"a", "b", "c"}) {
      scenes.define(name, [this, name](Group& parent) -> Scene& { return parent.add<LoggingScene>(name, log); });
    }
    scenes.gotoScene("a");
    player.advance(500ms);
    log.clear();
  }

  // Stands before the player so that it is destroyed after the scenes, which hold a reference to
  // it.
  std::vector<std::string> log;
  support::Sandbox player;
  SceneManager& scenes = player.root().add<SceneManager>();
};

// The second request for b adds no event. The tap at 400 ms falls within the fade and reaches
// neither scene, while the one at 500 ms reaches b. The 700 ms timer of a would come due during
// this fade, yet is never logged.
TEST_F(Scenes, ALeftSceneIsSilentWhileItFadesAndNobodyTakesTouchesMeanwhile) {
  scenes.gotoScene("b");
  scenes.gotoScene("b");
  player.advance(400ms);
  player.tapAt({50, 50});
  player.advance(100ms);
  player.tapAt({50, 50});
  EXPECT_THAT(log, ElementsAre("exit a", "create b", "gone a", "enter b", "touch b"));
  EXPECT_EQ(scenes.children().size(), 1U);
}

// The request for c comes from inside a's exit hook, while the change to b is under way. So b is
// still created, but gets no enter and no timer.
TEST_F(Scenes, ASceneReplacedOnItsWayInIsNeverEntered) {
  dynamic_cast<LoggingScene&>(*scenes.current()).onExit = [this] { scenes.gotoScene("c"); };
  scenes.gotoScene("b");
  player.advance(1s);
  EXPECT_THAT(log, ElementsAre("exit a", "create b", "create c", "gone a", "enter c", "timer c"));
  EXPECT_EQ(scenes.children().size(), 1U);
}

}  // namespace
}  // namespace engine
