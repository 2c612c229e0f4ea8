#pragma once

#include <functional>

#include "engine/sprite.h"
#include "game/engraving_set.h"
#include "ui/context.h"

namespace game {

// The two rows of symbols on the board's frame, in the frame's coordinates.
class Engravings : public engine::Group {
 public:
  Engravings(Group& parent, const uix::Context& ui, platform::Random& deck);

  // Draws a new set and sweeps a light along the rows, which leaves the set lit.
  void setEngravings(const std::function<void()>& onSwept = {});

  // Dims what these tiles match. Half a second later either all was matched, and a new set is drawn, or the old one
  // lights again.
  void check(const std::vector<TileKind>& kinds, std::function<void()> onCompleted);

  void killEngravings();

 private:
  void show(const EngravingSet& set);
  void light(int row, int place, bool on) { lamps_[row][place]->showFrame(on ? 2 : 1); }
  void sweep(int step, const std::function<void()>& onSwept);

  platform::Random& deck_;
  std::array<std::array<engine::Sprite*, EngravingSet::kPlaces>, EngravingSet::kRows> lamps_{};
  EngravingSet engravings_;
  // Differs from the set only while a check waits for its verdict.
  EngravingSet shown_;
  engine::Timer sweeping_;
  engine::Timer verdict_;
};

}  // namespace game
