#pragma once

#include <string_view>
#include <vector>

#include "sound/instruments.h"

namespace sound {

struct Player {
  Instrument instrument;
  std::string_view lowest = "C4";  // where its chords and drum strokes lie
  Seconds ring{};                  // how long a note sounds on after its written length
  double gain = 1;
  double pan = 0;
  double echo = 0;  // how much of it reaches the hall
};

struct Line {
  Player player;
  std::string_view notes;  // as `readLine` reads them
};

struct Section {
  std::string_view chords;
  std::vector<Line> lines;
};

// Four beats to the bar.
struct Piece {
  double beatsPerMinute;
  std::vector<Section> sections;
};

// The piece as a finished loop.
Stereo perform(const Piece& piece);

}  // namespace sound
