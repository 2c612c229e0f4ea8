/*
 * Turns written music into pitches and timed notes. readLine splits a line into bars and steps,
 * takes the force off each step, and lets pitchesOf resolve what is left against the chord of that
 * bar. Anything unreadable ends in reject, which throws.
 */
#include "sound/notation.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr int kOctave = 12;

// Semitones above C: the root, the third, the fifth and any further tone.
using Chord = std::vector<int>;

[[noreturn]] void reject(std::string_view text) {
  throw std::invalid_argument("cannot read the music at \"" + std::string(text) + '"');
}

// Takes a letter and its accidental off the front of `text`, and gives their semitones above C.
int takeLetter(std::string_view& text) {
  // The place of a letter in this string is its semitone: C is 0, E 4, F 5 and B 11.
  const std::size_t natural = std::string_view("C D EF G A B").find(text.front());
  if (natural == std::string_view::npos) reject(text);
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') - text.starts_with('b');
  text.remove_prefix(std::abs(accidental));
  return static_cast<int>(natural) + accidental;
}

Chord chordOf(std::string_view name, int transposition) {
  static const std::map<std::string_view, Chord> kShapes = {
      {"", {0, 4, 7}},      {"m", {0, 3, 7}},      {"sus", {0, 5, 7}},     {"add9", {0, 4, 7, 14}},
      {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
  const int root = takeLetter(name);
  // Only the suffix is left by now: "F#m7" has given up its root, 6, and leaves "m7".
  if (!kShapes.contains(name)) reject(name);
  Chord chord = kShapes.at(name);
  for (int& tone : chord) tone += root + transposition;
  return chord;
}

int firstAtOrAbove(int lowest, int tone) {
  // In C++ the remainder of a negative number is negative, hence the second step. For lowest 38
  // and tone 4, -34 leaves -10, which becomes 2, giving 40.
  return lowest + ((tone - lowest) % kOctave + kOctave) % kOctave;
}

// `chord` arrives already transposed, so `transposition` is added here only to drums and written
// notes.
std::vector<int> pitchesOf(std::string_view step, Chord chord, int lowest, int transposition) {
  if (step == ".") return {};
  if (step == "x") return {firstAtOrAbove(lowest, lowest + transposition)};
  if (step == "*") {
    for (int& tone : chord) tone = firstAtOrAbove(lowest, tone);
    return chord;
  }
  if (step.size() == 1 && step >= "1" && step <= "9") {
    const int index = step.front() - '1';
    // Only the root is folded into the octave; the rest stack on it. Over Bm7 from D2 (38), "1" is
    // 47, "3" is 54 and "4" is 59. Sevenths and ninths are reached by "*" alone.
    return {firstAtOrAbove(lowest, chord[0]) + chord[index % 3] - chord[0] + index / 3 * kOctave};
  }
  return {pitchOf(step) + transposition};
}

// Takes the mark, if there is one, off the end of `step`.
double takeForce(std::string_view& step) {
  const double force = step.ends_with('!') ? 1.35 : step.ends_with('?') ? 0.5 : 1;
  if (force != 1) step.remove_suffix(1);
  return force;
}

}  // namespace

int pitchOf(std::string_view name) {
  std::string_view octave = name;
  const int tone = takeLetter(octave);
  if (octave.size() != 1 || !std::isdigit(octave.front())) reject(name);
  // "C4" gives 0 + 5 * 12 = 60.
  return tone + (octave.front() - '0' + 1) * kOctave;
}

double hertzOf(int pitch) {
  return 440 * std::exp2((pitch - 69.0) / kOctave);
}

double hertzOf(std::string_view name) {
  return hertzOf(pitchOf(name));
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::vector<Note> readLine(std::string_view line, std::string_view chords, int lowest, int transposition) {
  const auto bars = split(line, '|');
  const auto harmony = split(chords, ' ');
  if (bars.empty() || harmony.size() % bars.size() != 0) reject(line);

  std::vector<Note> notes;
  // Index of the first note of the latest step, so "-" lengthens a whole chord. It outlives the
  // bar, which lets a note be held across the bar line; after a rest it points past the end and
  // "-" adds nothing.
  std::size_t firstHeld = 0;
  for (std::size_t bar = 0; bar < harmony.size(); ++bar) {
    auto steps = split(bars[bar % bars.size()], ' ');
    const double length = 1.0 / steps.size();
    for (std::size_t i = 0; i < steps.size(); ++i) {
      if (steps[i] == "-") {
        for (std::size_t held = firstHeld; held < notes.size(); ++held) notes[held].length += length;
        continue;
      }
      firstHeld = notes.size();
      // Must come before pitchesOf, which compares the step without its mark.
      const double force = takeForce(steps[i]);
      const Chord chord = chordOf(harmony[bar], transposition);
      for (const int pitch : pitchesOf(steps[i], chord, lowest, transposition)) {
        notes.push_back({bar + i * length, length, pitch, force});
      }
    }
  }
  return notes;
}

}  // namespace sound
