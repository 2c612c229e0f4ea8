#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/node.h"

namespace engine {

// A screen, and its own view. It is built afresh for every showing and discarded after it.
class Scene : public Group {
 public:
  explicit Scene(Group& parent) : Group(parent) {}

 protected:
  friend class SceneManager;

  virtual void createScene() = 0;

  // The transition in has ended. A scene that is replaced before that is neither entered nor exited.
  virtual void enterScene() {}

  // Straight after it, the lifetimes of the scene and all in it end; it is only drawn while it fades.
  virtual void exitScene() {}

  virtual void didExitScene() {}
};

// The old scene fades out, then the new one in, in this time together. Touches reach neither meanwhile.
struct Fade {
  Duration time{};
};

inline constexpr Fade kNoTransition{};

class SceneManager : public Group {
 public:
  // Adds the scene to the group that it is given.
  using Factory = std::function<Scene&(Group& parent)>;

  explicit SceneManager(Group& parent) : Group(parent) {}

  // The transition that nearly every change uses.
  Fade effect;
  // Where the transit scene goes on to.
  std::string nextScene;

  void define(std::string_view name, Factory factory);

  // Does nothing when that scene is showing or on its way in.
  void gotoScene(std::string_view name, Fade fade);
  void gotoScene(std::string_view name) { gotoScene(name, effect); }

  // From the moment that its transition begins.
  const std::string& currentName() const { return currentName_; }
  Scene* current() const { return current_; }
  bool isChanging() const { return transition_.isPending(); }

 protected:
  bool hitTest(Point point, std::vector<Node*>& hits) override;

 private:
  struct Request {
    std::string name;
    Fade fade;
  };

  void change(const Request& request);
  void leaveCurrent();
  void crossFade(float share, float leavingAlpha);
  void discardLeaving();
  void finishChange();

  std::map<std::string, Factory, std::less<>> factories_;
  std::string currentName_;
  Scene* current_ = nullptr;
  Scene* leaving_ = nullptr;
  bool entered_ = false;
  bool insideChange_ = false;
  std::optional<Request> waiting_;
  Tween transition_;
};

}  // namespace engine
