#include "engine/scene.h"

#include <algorithm>
#include <utility>

#include "engine/stage.h"

namespace engine {

void SceneManager::define(std::string_view name, Factory factory) {
  factories_.insert_or_assign(std::string(name), std::move(factory));
}

// A scene may ask for a change while it is being left or built; that change follows the running one.
void SceneManager::gotoScene(std::string_view name, Fade fade) {
  waiting_ = Request{std::string(name), fade};
  if (std::exchange(insideChange_, true)) return;
  while (const auto request = std::exchange(waiting_, std::nullopt)) change(*request);
  insideChange_ = false;
}

void SceneManager::change(const Request& request) {
  if (request.name == currentName_) return;
  const auto factory = factories_.find(request.name);
  if (factory == factories_.end()) return stage().assets().reportMissing("scene " + request.name);

  currentName_ = request.name;
  leaveCurrent();
  current_ = &factory->second(*this);
  current_->createScene();
  current_->alpha = 0;
  transition_ =
      tween({.time = request.fade.time, .onComplete = [this] { finishChange(); }},
            [this, leavingAlpha = leaving_ ? leaving_->alpha : 0](float share) { crossFade(share, leavingAlpha); });
}

void SceneManager::leaveCurrent() {
  if (!current_) return;
  transition_.cancel();
  if (std::exchange(entered_, false)) current_->exitScene();
  current_->retire();

  // When a change is cut short, whichever of its two scenes can be seen goes on fading.
  if (leaving_ && leaving_->alpha > 0) {
    current_->remove();
  } else {
    discardLeaving();
    leaving_ = current_;
  }
  current_ = nullptr;
}

void SceneManager::crossFade(float share, float leavingAlpha) {
  if (leaving_) leaving_->alpha = leavingAlpha * std::max(0.0F, 1 - 2 * share);
  current_->alpha = leaving_ ? std::max(0.0F, 2 * share - 1) : share;
}

void SceneManager::discardLeaving() {
  if (Scene* scene = std::exchange(leaving_, nullptr)) {
    scene->didExitScene();
    scene->remove();
  }
}

void SceneManager::finishChange() {
  discardLeaving();

  // The first call forgets what the old scene drew; the second frees all that the new one has not drawn since.
  stage().assets().releaseIdleTextures();
  current_->after(1s, [this] { stage().assets().releaseIdleTextures(); });

  entered_ = true;
  current_->enterScene();
}

bool SceneManager::hitTest(Point point, std::vector<Node*>& hits) {
  return !isChanging() && Group::hitTest(point, hits);
}

}  // namespace engine
