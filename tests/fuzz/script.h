#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// An input is text with one step on each line, so that a seed can be written and a finding read.
namespace fuzz {

// What stands before the first blank, and all after it.
struct Step {
  explicit Step(std::string_view line);

  std::string word;
  std::string rest;
};

// No more than a run has time for. "<<N:text>>" stands for the text N times over, with each "#" in it counting from 1
// and each "^" going round from 1 to 4. That lets a short input hold a huge list or name.
std::vector<std::string> linesOf(std::string_view script);

// Kept between `least` and `most`; 0 for what is no number.
std::chrono::seconds secondsIn(std::string_view text, std::chrono::seconds least, std::chrono::seconds most);

}  // namespace fuzz
