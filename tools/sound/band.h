#pragma once

#include <string_view>
#include <vector>

#include "sound/instruments.h"

namespace sound {

struct Player {
  Instrument instrument;
  // Where its chords and drum strokes lie.
  std::string_view lowest = "C4";
  // How long a note sounds on after its written length.
  Seconds ring{};
  double gain = 1;
  double pan = 0;
  // How much of it reaches the hall.
  double echo = 0;
};

struct Line {
  Player player;
  // As `readLine` reads them.
  std::string_view notes;
};

struct Section {
  std::string_view chords;
  std::vector<Line> lines;
};

// Four beats to the bar.
struct Piece {
  double beatsPerMinute;
  std::vector<Section> sections;
  // In semitones above where it is written, which gives each piece a key of its own.
  int transposition = 0;
};

// The piece as a finished loop.
Stereo perform(const Piece& piece);

}  // namespace sound
