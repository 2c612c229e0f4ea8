#pragma once

#include <optional>

#include "core/levels.h"

namespace uix {

// The experience that a round earned, counted up step by step.
class ExperienceCount {
 public:
  ExperienceCount(int experience, int roundResult);

  int shown() const { return shown_; }
  int total() const { return total_; }
  bool isDone() const { return shown_ == total_; }
  // Those of the starting experience until a level is passed, and then those of the total.
  const core::ExperienceData& levels() const { return levels_; }

  // True when this step passed a level, which happens once at most. Reaching a threshold is not passing it.
  bool step();

 private:
  int shown_;
  int total_;
  int stride_;
  core::ExperienceData levels_;
};

}  // namespace uix
