#pragma once

#include <string_view>
#include <vector>

namespace sound {

// Pitches count semitones, with middle C at 60. Text that cannot be read throws std::invalid_argument.

// "C4", "F#5" or "Bb2".
int pitchOf(std::string_view name);
double hertzOf(int pitch);
double hertzOf(std::string_view name);

// The pieces between the separators, without the empty ones.
std::vector<std::string_view> split(std::string_view text, char separator);

struct Note {
  // Both in bars.
  double start;
  double length;
  int pitch;
  // 1 for a plain note.
  double force;
};

// Reads a line of music played over `chords`, one chord to a bar: "D Bm7 Gmaj7 Asus". A line with fewer bars repeats.
// Bars are parted by "|", and the steps of a bar share its time equally. A step is one of
//   F#5     that note
//   1 to 9  a tone of the bar's chord: 1 root, 2 third, 3 fifth, 4 the next root and so on, from `lowest` upwards
//   *       the whole chord, within the octave above `lowest`
//   x       the note `lowest` itself, for drums
//   -       the step before, held on
//   .       a rest
// and is played harder with "!" after it, softer with "?". Notes and chords sound `transposition` semitones above where
// they are written; chord tones and "x" move within the octave above `lowest`, so that the line keeps its register.
std::vector<Note> readLine(std::string_view line, std::string_view chords, int lowest, int transposition);

}  // namespace sound
