/*
 * Builds a tile from a plate and a gem inside a common body, and plays its states as clips on the
 * plate. The tile's own position belongs to whoever moves it, while shaking shifts just the body,
 * step by step through a chain of short transitions.
 */
#include "game/tile.h"

#include <fmt/core.h>

#include "game/slots.h"

namespace game {
namespace {

constexpr int kShakeSteps = 10;

std::vector<engine::Sprite::Sequence> plateClips() {
  return {{.name = "normal", .frames = "game/tiles/normal", .loopCount = 1},
          {.name = "highlight", .frames = "game/tiles/highlight"},
          {.name = "hypercharge", .frames = "game/tiles/hypercharge", .time = 1500ms},
          {.name = "crack", .frames = "game/tiles/crack", .time = 500ms, .loopCount = 1}};
}

// Subtracting two draws from the same range makes a shift to either side equally likely.
float jitter(platform::Random& random) {
  return static_cast<float>(random.between(0, 1) - random.between(0, 1));
}

}  // namespace

// plate_ and gem_ are made inside body_, so the class must declare body_ ahead of them. The
// picture is chosen here once and does not follow later changes of kind_.
Tile::Tile(Group& parent, const uix::Context& ui, Placement placement)
    : Group(parent),
      cell(placement.cell),
      random_(ui.platform.random),
      kind_(placement.kind),
      body_(add<Group>()),
      plate_(body_.add<engine::Sprite>(ui.sheetNew, plateClips())),
      gem_(body_.add<Group>()) {
  position = centerOf(cell);
  const int symbol = static_cast<int>(kind_.symbol);
  const int color = static_cast<int>(kind_.color);
  gem_.add<engine::Image>(ui.frame(fmt::format("game/symbols/{}_{}", symbol, color)));
  if (ui.settings.colorblind == 1) {
    auto& mark = gem_.add<engine::Image>(ui.frame(fmt::format("game/symbols/colorblind/{}", color)));
    mark.position = {12, -12};
  }
}

void Tile::preserve() {
  preserved = true;
  // From now on a scan sees the locked kind instead of the symbol and colour still on show.
  kind_ = kLocked;
}

void Tile::setHighlight(bool on) {
  plate_.playClip(on ? "highlight" : "normal");
  if (on) toFront();
}

void Tile::crack() {
  plate_.playClip("crack");
}

void Tile::hypercharge() {
  gem_.isVisible = false;
  plate_.playClip("hypercharge");
  toFront();
}

void Tile::shake() {
  if (!shaking_.isPending()) shakeit(kShakeSteps);
}

// Each step starts the next on completion: ten of 30ms and 100ms back to the middle, 400ms in all.
void Tile::shakeit(int stepsLeft) {
  if (stepsLeft == 0) {
    shaking_ = body_.transition({.time = 100ms, .position = Point{}});
    return;
  }
  shaking_ = body_.transition({.time = 30ms,
                               .ease = engine::Ease::InExponential,
                               .position = Point{jitter(random_), jitter(random_)},
                               .onComplete = [this, stepsLeft] { shakeit(stepsLeft - 1); }});
}

void Tile::stopShake() {
  shaking_.cancel();
  // A shake that is cut off may leave the body out of place.
  body_.position = {};
}

Rect Tile::localBounds() const {
  // Uses the pitch, not the cell size, so the areas of neighbours meet without a gap.
  return Rect::around({}, {kCellPitch, kCellPitch});
}

}  // namespace game
