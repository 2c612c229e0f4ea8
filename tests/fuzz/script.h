#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An input is text with one step on each line, so that a seed can be written and a finding read.
namespace fuzz {

// What stands before the first blank, and all after it.
struct Step {
  explicit Step(std::string_view line);

  std::string word;
  std::string rest;
};

// Takes the first line off `input`, and gives it without its "\n".
std::string_view takeLine(std::string_view& input);

// "NAME: VALUE", as a header, without the blanks before the value; a line without ":" is a name alone.
std::pair<std::string, std::string> headerIn(std::string_view line);

// No more than a run has time for. "<<N:text>>" stands for the text N times over, with each "#" in it counting from 1
// and each "^" going round from 1 to 4. That lets a short input hold a huge list or name.
std::vector<std::string> linesOf(std::string_view script);

// Kept between `least` and `most`; 0 for what is no number.
std::chrono::seconds secondsIn(std::string_view text, std::chrono::seconds least, std::chrono::seconds most);

}  // namespace fuzz
