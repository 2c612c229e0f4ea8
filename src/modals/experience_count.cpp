/*
 * Works out a round's gain and walks the shown number up to the total, the last stride cut short.
 */
#include "modals/experience_count.h"

#include <algorithm>

namespace uix {
namespace {

int roundedQuotient(int value, int divisor) {
  return (value + divisor / 2) / divisor;
}

}  // namespace

// A result of 2000 earns 200 in strides of 2; 234 earns 23 in strides of 1.
ExperienceCount::ExperienceCount(int experience, int roundResult)
    : shown_(experience),
      total_(experience + roundedQuotient(std::max(roundResult, 0), 10)),
      stride_(std::max(roundedQuotient(total_ - experience, 100), 1)),
      levels_(core::GetExperienceData(experience)) {}

bool ExperienceCount::step() {
  shown_ = std::min(shown_ + stride_, total_);
  if (!levels_.nextlevel || shown_ <= levels_.nextlevel->experience) return false;
  levels_ = core::GetExperienceData(total_);
  return true;
}

}  // namespace uix
