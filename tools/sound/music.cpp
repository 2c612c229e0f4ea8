/*
 * Holds the scores of the three pieces as data. A piece is a list of sections with a number for
 * its pace and, for two of them, a shift in pitch; a section is a row of chords, one to a bar,
 * with the lines played over them. The patterns are in the notation that readLine reads, so a line
 * shorter than its section repeats, and its bar count must divide the number of chords. Lines used
 * by several sections are named once at the top of each piece.
 */
#include "sound/music.h"

namespace sound {
namespace {

using namespace std::chrono_literals;

// The leads and the flute set no `lowest`, because their lines name every note outright. A line of
// digits, "*" or "x" is placed by `lowest`, so it belongs to a player that has one.
constexpr Player kLeadMarimba{.instrument = marimba, .ring = 700ms, .gain = 1, .pan = -0.05, .echo = 0.4};
constexpr Player kLeadHarp{.instrument = harp, .ring = 1300ms, .gain = 0.85, .pan = -0.3, .echo = 0.5};
constexpr Player kLeadKalimba{.instrument = kalimba, .ring = 900ms, .gain = 1, .pan = -0.1, .echo = 0.45};
constexpr Player kLeadPan{.instrument = steelPan, .ring = 800ms, .gain = 1, .pan = -0.05, .echo = 0.4};
constexpr Player kFlute{.instrument = flute, .ring = 120ms, .gain = 0.36, .pan = -0.15, .echo = 0.6};
constexpr Player kGlass{.instrument = glass, .lowest = "E5", .ring = 1s, .gain = 0.26, .pan = 0.35, .echo = 0.9};
constexpr Player kHarp{.instrument = harp, .lowest = "D3", .ring = 1300ms, .gain = 0.4, .pan = -0.55, .echo = 0.5};
constexpr Player kMarimba{.instrument = marimba, .lowest = "E3", .ring = 400ms, .gain = 0.42, .pan = 0.35, .echo = 0.3};
constexpr Player kPad{.instrument = pad, .lowest = "G3", .ring = 700ms, .gain = 0.15, .echo = 0.8};
constexpr Player kBass{.instrument = bass, .lowest = "D2", .ring = 60ms, .gain = 0.62};
constexpr Player kDeepDrum{.instrument = thump, .lowest = "B1", .ring = 120ms, .gain = 0.55, .echo = 0.1};
// An "x" follows the key but stays within the octave above `lowest`. Written at D3, this drum
// sounds A3 in a piece shifted by -5 and G3 in one shifted by -7, the keynote each time.
constexpr Player kLowDrum{
    .instrument = handDrum, .lowest = "D3", .ring = 200ms, .gain = 0.5, .pan = -0.25, .echo = 0.2};
constexpr Player kHighDrum{.instrument = handDrum, .lowest = "B3", .ring = 60ms, .gain = 0.5, .pan = 0.3, .echo = 0.2};
constexpr Player kPebbles{.instrument = stone, .lowest = "A5", .gain = 0.17, .pan = -0.45, .echo = 0.4};
constexpr Player kShaker{.instrument = shaker, .lowest = "D8", .gain = 0.17, .pan = 0.5, .echo = 0.2};
constexpr Player kBubbles{.instrument = bubble, .lowest = "D5", .gain = 0.2, .pan = 0.4, .echo = 1};

}  // namespace

// The scores are laid out by hand, to keep their bar lines under each other.
// clang-format off

Piece sunlitShallows() {
  const Line ripples{kHarp, "1 3 4 5 6 5 4 3 | 1 3 4 6 5 4 5? 3"};
  // One step fills the bar, so the whole chord sounds for all of it, and one bar fits a section of
  // any length.
  const Line chords{kPad, "*"};
  const Line stroll{kBass, "1 - - 1? 3 - - . | 1 - - - - . 3 -"};
  const Line sand{kShaker, ". . x? . . . x . . . x? . . . x x?"};
  const Line pebbles{kPebbles, ". . . . . . x . . . . . x? . . ."};

  // Adjacent literals join with nothing between them, so the "|" that closes the first row of a
  // melody is needed. Without it the last rest and the next note would run together into one
  // unreadable step, ".F#4".
  const Section theme{"Dadd9 Bm7 Gmaj7 A Dadd9 F#m7 Em7 Asus", {
      {kLeadMarimba,
       "F#4 A4 D5 - - E5 F#5 -  | E5 D5 B4 - - - . A4    | B4 D5 G5 - - F#5 D5 B4 | E5 - - C#5 A4 - . . |"
       "F#4 A4 D5 - - E5 F#5 A5 | A5 - F#5 E5 C#5 - . A4 | B4 - G5 - F#5 E5 D5 B4 | D5 - E5 - - - . ."},
      {kBubbles, ". | . | . | . . . . . . . . . . . . 1 2 3? ."},
      ripples, chords, stroll, sand}};

  const Section answer{"Gmaj7 A F#m7 Bm7 Em7 F#m7 Gmaj7 A", {
      {kLeadHarp,
       "B5 - - A5 G5 - F#5 - | E5 - - F#5 A5 - - - | A5 - - F#5 E5 - C#5 - | D5 - - E5 F#5 - - - |"
       "G5 - - F#5 E5 - B4 - | C#5 - E5 - A5 - - - | B5 - A5 - F#5 - D5 -  | E5 - - - C#5 - A4 -"},
      {kMarimba, "1 . 3 5 . 4 3 . | 1 . 3 4 . 5 4 3?"},
      chords, stroll, sand, pebbles}};

  const Section homeward{"Dadd9 Bm7 Gmaj7 A Bm7 Gmaj7 Em7 A7", {
      {kLeadMarimba,
       "F#4 A4 D5 - - E5 F#5 - | E5 D5 B4 - - - . A4    | B4 D5 G5 - - F#5 G5 B5 | A5 - - E5 C#5 - . E5 |"
       "F#5 - B5 - A5 F#5 D5 - | B4 D5 F#5 - E5 D5 B4 - | G4 B4 E5 - - D5 B4 G4  | A4 - - - . . G4? E4?"},
      {kGlass, ". | . . . . . 3 2 1 | . | . . . . . 1 2 3"},
      {kLowDrum, "x? . . . . . x? . . . . . . . . ."},
      ripples, chords, stroll, sand, pebbles}};

  // Three sections of eight bars make 24; at four beats to a bar and 96 beats a minute, that is 60
  // seconds. Adding a section or changing the pace alters the length of the round's music.
  return {96, {theme, answer, homeward}};
}

Piece theCurrent() {
  const Line eddies{kHarp, "1 . 3 4 . 5 4 3 | 1 . 3 5 . 6 5 4"};
  const Line chords{kPad, "*"};
  const Line sway{kBass, "1 - . 1 - . 3 - | 1 - . 1 - 4 3 1?"};
  const Line low{kLowDrum, "x! . . . . . x . x . . . . . . . | x! . . . . . x . . . x . . . . ."};
  const Line high{kHighDrum, ". . x? x . . . . . . x? . x! . x? x? | . . x? x . . . . x? . . x? x! . x ."};
  const Line sand{kShaker, "x? . x x? x? . x x? x? . x x? x? . x x?"};

  const Section theme{"Em7 A Em7 A Gmaj7 F#m7 Em7 Bm7", {
      {kLeadKalimba,
       "E5 . B4 E5 - F#5 G5 E5 | F#5 - E5 C#5 - A4 . .    | E5 . B4 E5 - F#5 G5 B5 | A5 - - E5 - . F#5 A5 |"
       "B5 - G5 F#5 - D5 B4 D5 | C#5 - E5 F#5 - A5 F#5 E5 | G5 - E5 D5 - B4 A4 B4  | F#4 - B4 - - . . ."},
      eddies, chords, sway, low, high, sand}};

  const Section openWater{"Gmaj7 Dadd9 Em7 Bm7 Gmaj7 Dadd9 Asus A", {
      {kFlute,
       "D5 - - G5 - - F#5 G5 | A5 - - F#5 - - D5 - | E5 - - G5 - - B5 A5 | F#5 - - - - - . .  |"
       "D5 - - G5 - - A5 B5  | D6 - - A5 - - F#5 - | E5 - - D5 - - E5 A5 | E5 - - - C#5 - . ."},
      {kMarimba, "1 3 5 1 3 5 4 3"},
      {kGlass, ". | . | . | . . . . 4 3 2 1"},
      chords, sway, low, high, sand}};

  // Half as long as the other sections, with four chords. The steady `high` gives way to a busier
  // line of its own for the same drum, and `eddies` and `sand` drop out. Bars here have 16 steps,
  // so the held E5 lasts a quarter of a bar.
  const Section whirlpool{"Em7 Em7 Gmaj7 Bm7", {
      {kLeadKalimba, ". . . . . . . . E4? G4? B4? D5? E5 - - - | . | . . . . . . . . G4? B4? D5? F#5? G5 - - - | ."},
      {kHighDrum, "x . x? x . x? x . x! . x? x? x . . . | x . x? x . x? x . x? x? x x x! . x! ."},
      {kPebbles, "x . . x . . x . . . x . x . . ."},
      {kBubbles, ". | . . . . 1 . 3 . . 2 4 . . . . ."},
      {kDeepDrum, "x . . . x . . ."},
      chords, sway, low}};

  const Section downstream{"Em7 A Em7 A Gmaj7 A Bm7 Bm7", {
      {kLeadKalimba,
       "E5 . B4 E5 - F#5 G5 E5 | F#5 - E5 C#5 - A4 . .   | E5 . B4 E5 - F#5 G5 B5  | A5 - - E5 - . F#5 A5  |"
       "B5 - D6 B5 - G5 F#5 G5 | A5 - C#6 A5 - E5 C#5 E5 | F#5 - D5 B4 - D5 F#5 A5 | F#5 - - - . B4 C#5 D5"},
      {kFlute, "G4? | A4? | B4? | C#5? | D5? | E5? | D5? | B4? ."},
      {kDeepDrum, "x . . . x . . ."},
      eddies, chords, sway, low, high, sand}};

  // The shift of -5 semitones turns the written D major into A major. Its 28 bars at 112 again
  // come to a minute.
  return {112, {theme, openWater, whirlpool, downstream}, -5};
}

Piece risingTide() {
  const Line spray{kHarp, "1 3? 4 5? 6 5? 4 3? 1 3? 4 5? 6 5? 4 3?"};
  const Line paddles{kMarimba, "1! 3 4 1! 3 4 5 3"};
  const Line chords{kPad, "*"};
  const Line drive{kBass, "1! 1 . 1 1! . 1 4 | 1! 1 . 1 1! . 3 1"};
  const Line pulse{kDeepDrum, "x . x . x . x ."};
  const Line low{kLowDrum, ". . . x . . x . . . . x . . x? ."};
  // The longest of the shared patterns at four bars, with its fill in the last. A section that
  // uses it needs a multiple of four chords.
  const Line high{kHighDrum,
                  ". . x? . x! . . x? . x? x . x! . . x? | . . x? . x! . . x? . x? x . x! . x x? |"
                  ". . x? . x! . . x? . x? x . x! . . x? | . . x? . x! . x? x? x x? x x x! x x! x"};
  const Line sand{kShaker, "x? x? x! x? x? x? x! x? x? x? x! x? x? x? x! x?"};

  const Section theme{"Bm Bm7 G A Bm Bm7 Em7 F#m7", {
      {kLeadPan,
       "B4! B4 F#5 B4 - E5 D5 C#5 | D5 - B4 F#4 - A4 B4 .    | B4! B4 G5 B4 - F#5 E5 D5 | E5 - C#5 A4 - C#5 E5 .  |"
       "B4! B4 F#5 B4 - E5 F#5 A5 | B5! - A5 F#5 - D5 E5 F#5 | G5 - F#5 E5 - D5 B4 D5   | C#5 - A4 F#4 - . F#4 A4"},
      spray, chords, drive, pulse, low, high, sand}};

  const Section crest{"G A D Bm7 G A F#m7 F#m7", {
      {kFlute,
       "B5 - - G5 - - D5 G5 | A5 - - E5 - - C#5 E5 | F#5 - A5 - D6 - C#6 A5 | B5 - - F#5 - - . . |"
       "B5 - - G5 - - B5 D6 | C#6 - - A5 - - E5 G5 | F#5 - - A5 - - C#6 A5  | F#5 - - - - - . ."},
      {kGlass, ". | . | . | . . . . 1 2 3 4"},
      paddles, chords, drive, pulse, low, high, sand}};

  // Leaves out `drive` and `pulse` and gives bass and deep drum one rhythm instead: both strike on
  // steps 1, 4 and 7 of eight, so a change to one belongs in the other.
  const Section undertow{"Em7 Em7 F#m7 F#m7 Gmaj7 Gmaj7 Asus A", {
      {kLeadPan,
       "E4 G4 B4 E5 - D5 B4 -  | G5 - F#5 E5 - B4 . . | F#4 A4 C#5 F#5 - E5 C#5 - | A5 - F#5 E5 - C#5 . .     |"
       "G4 B4 D5 G5 - F#5 D5 - | B5 - A5 G5 - D5 . .  | A4 D5 E5 A5 D5 E5 A5 D6   | C#6 - A5 E5 C#5 E5 A4 C#5"},
      {kBass, "1 - - 1 - - 1 -"},
      {kDeepDrum, "x . . x . . x ."},
      {kPebbles, ". . x . . x . . x . . x . . x x?"},
      chords, high, sand}};

  // A copy, so the lines added below do not reach the theme that opens the piece. In a bar such as
  // "D5? - - E5?" the first note lasts three quarters and the second one quarter.
  Section flood = theme;
  flood.lines.push_back({kFlute, "F#5? | D5? | D5? - - E5? | C#5? | D5? | F#5? - - A5? | B5? - G5? - | A5? - F#5? ."});
  flood.lines.push_back({kGlass, "4 . . 3 . . 1 . | ."});
  return {130, {theme, crest, undertow, flood}, -7};
}

// clang-format on

}  // namespace sound
