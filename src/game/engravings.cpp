/*
 * Shows an engraving set as two rows of lamps. engravings_ is the set to be matched and shown_ is
 * what the lamps stand for; check sets them apart until its timer decides. Sweeping and judging
 * run on separate timers, both of which killEngravings stops.
 */
#include "game/engravings.h"

#include <fmt/core.h>

namespace game {
namespace {

constexpr int kRows = EngravingSet::kRows;
constexpr int kPlaces = EngravingSet::kPlaces;

}  // namespace

Engravings::Engravings(Group& parent, const uix::Context& ui, platform::Random& deck) : Group(parent), deck_(deck) {
  for (int row = 0; row < kRows; ++row) {
    for (int place = 0; place < kPlaces; ++place) {
      const int symbol = static_cast<int>(EngravingSet::symbolAt(place));
      auto& lamp = add<engine::Sprite>(ui.sheetNew, fmt::format("game/engravings/0{}", symbol));
      lamp.position = {14.5F + 25.0F * place, row == 0 ? 22.5F : 344.5F};
      lamps_[row][place] = &lamp;
    }
  }
}

void Engravings::setEngravings(const std::function<void()>& onSwept) {
  show({});
  // Only stored, not lit: the sweep reveals the set as it passes.
  shown_ = engravings_ = EngravingSet(GetRandomTypes(deck_, gameconfig::engravings));
  sweep(0, onSwept);
}

void Engravings::check(const std::vector<TileKind>& kinds, std::function<void()> onCompleted) {
  show(engravings_.without(kinds));
  verdict_ = after(500ms, [this, onCompleted = std::move(onCompleted)] {
    // Looks at shown_, which holds what the tiles left unmatched.
    if (!shown_.isComplete()) return show(engravings_);
    setEngravings();
    onCompleted();
  });
}

void Engravings::killEngravings() {
  // Cancelled first, so that neither timer lights a lamp again or draws a new set.
  sweeping_.cancel();
  verdict_.cancel();
  engravings_ = {};
  show(engravings_);
}

void Engravings::show(const EngravingSet& set) {
  shown_ = set;
  for (int row = 0; row < kRows; ++row) {
    for (int place = 0; place < kPlaces; ++place) light(row, place, set.isLit(row, place));
  }
}

void Engravings::sweep(int step, const std::function<void()>& onSwept) {
  // The light alternates between the rows: step 5 is row 1, place 2. All 24 steps take about 600
  // ms.
  const int row = step % kRows;
  const int place = step / kRows;
  light(row, place, true);
  // The capture copies onSwept, as the reference may be gone when the timer fires.
  sweeping_ = after(25ms, [=, this] {
    // Read when the light moves on, so a check made during the sweep shows correctly.
    light(row, place, shown_.isLit(row, place));
    if (step + 1 < kRows * kPlaces) {
      sweep(step + 1, onSwept);
    } else if (onSwept) {
      onSwept();
    }
  });
}

}  // namespace game
