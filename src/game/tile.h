#pragma once

#include "engine/sprite.h"
#include "game/deck.h"
#include "ui/context.h"

namespace game {

// A plate with a gem on it. Tiles decides where it stands.
class Tile : public engine::Group {
 public:
  Tile(Group& parent, const uix::Context& ui, Placement placement);

  Cell cell;
  // It survives explosions.
  bool preserved = false;

  TileKind kind() const { return kind_; }
  bool isLocked() const { return kind_ == kLocked; }

  // Makes it a link: preserved and locked. The gem shows until it is hypercharged.
  void preserve();

  void setHighlight(bool on);
  void crack();
  void hypercharge();

  // A shake that is running is not restarted.
  void shake();
  void stopShake();

  // Its cell and the gap round it, however far its glow reaches.
  Rect localBounds() const override;

 protected:
  bool hitTest(Point point, std::vector<Node*>& /*hits*/) override { return localBounds().contains(point); }

 private:
  void shakeit(int stepsLeft);

  platform::Random& random_;
  TileKind kind_;
  // What shakes, so that `position` never leaves the slot for it.
  Group& body_;
  engine::Sprite& plate_;
  Group& gem_;
  engine::Tween shaking_;
};

}  // namespace game
