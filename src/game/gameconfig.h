#pragma once

#include <chrono>

// Every tuning value of a round. The developer flags are in core::Config.
namespace gameconfig {

inline constexpr int gridsize = 8;
// Symbols in a set of engravings.
inline constexpr int engravings = 6;

// Points, each times the multiplier.
inline constexpr int line4score = 100;
inline constexpr int superchargescore = 1000;
inline constexpr int tilescore = 100;
inline constexpr int boardclearedscore = 5000;

inline constexpr std::chrono::seconds roundtime{60};
inline constexpr std::chrono::seconds multiplierlifetime{15};

// What an explosion, a supercharge and More Time add to the clock.
inline constexpr std::chrono::seconds kickback{2};
inline constexpr std::chrono::seconds superchargekickback{4};
inline constexpr std::chrono::seconds addtimevalue{10};

// With less time left the bar pulses, and then pulses faster.
inline constexpr std::chrono::seconds lowtime1{10};
inline constexpr std::chrono::seconds lowtime2{5};

// For a completed set, and for each of several lines that explode together.
inline constexpr int brambits4engravings = 1;
inline constexpr int brambits4multilines = 1;

// The most uses of each tool in one round.
inline constexpr int rows_startvalue = 4;
inline constexpr int swaps_startvalue = 4;
inline constexpr int bombs_startvalue = 2;
inline constexpr int shuffles_startvalue = 3;
inline constexpr int times_startvalue = 1;

// A result below the first is "bad", above the second "awesome", and otherwise "meh".
inline constexpr int moodlow = 2499;
inline constexpr int moodhigh = 7000;

}  // namespace gameconfig
