#include "sound/effects.h"
#include "sound/notation.h"

namespace sound {
namespace {

using namespace std::chrono_literals;

constexpr Seconds kFreeMovePeriod = 1600ms;
constexpr Seconds kBombPeriod = 1200ms;
constexpr Seconds kMultiplierPeriod = 2s;

Sketch tileTouch() {
  return Sketch().add(0ms, glass(hertzOf("A5"), 140ms)).add(0ms, stone(hertzOf("A4"), 50ms), 0.5);
}

Sketch tileMove() {
  return Sketch()
      .add(0ms, wash({500, 1300}, 200ms), 1, -0.35)
      .add(30ms, wash({1100, 450}, 200ms), 0.8, 0.35)
      .add(0ms, fade(sine({294, 440}, 180ms), 60ms, 120ms), 0.25);
}

Sketch tilesFallIn() {
  return Sketch()
      .add(0ms, wash({1400, 300}, 900ms), 0.35)
      .scatter(80ms, stone,
               {.count = 26, .pitch = {1000, 380}, .over = 900ms, .ring = 90ms, .gain = 0.5, .lastGain = 1})
      .play(0ms, glass, "B6 A6 F#6 E6 D6 B5 A5 D5", {.step = 125ms, .ring = 450ms, .gain = 0.3})
      .inHall(700ms, 0.3);
}

Sketch tilesFall() {
  return Sketch()
      .scatter(0ms, stone, {.count = 4, .pitch = {560, 340}, .over = 190ms, .ring = 80ms, .lastGain = 0.5})
      .inHall(250ms, 0.2);
}

Sketch tileExplosion() {
  return Sketch()
      .add(0ms, stone(330, 90ms), 0.8)
      .play(0ms, glass, "D5 A5 D6 F#6 E6 A6", {.step = 28ms, .ring = 520ms, .gain = 0.7, .sweep = 0.5})
      .scatter(20ms, glass,
               {.count = 9, .pitch = {2400, 3000}, .over = 260ms, .ring = 90ms, .gain = 0.25, .lastGain = 0.06})
      .inHall(700ms, 0.35);
}

// A stone shelf grinds open and a row rolls out from left to right.
Sketch addTiles() {
  return Sketch()
      .add(0ms, wash({220, 420}, 380ms), 0.7)
      .play(0ms, stone, "D4 E4 F#4 A4 B4 D5 E5 F#5", {.step = 50ms, .ring = 150ms, .sweep = 0.7})
      .inHall(450ms, 0.25);
}

Sketch newTiles() {
  return Sketch()
      .add(0ms, thump(130, 200ms), 0.7)
      .scatter(0ms, stone, {.count = 8, .pitch = {420, 700}, .over = 130ms, .ring = 70ms, .gain = 0.6})
      .play(60ms, marimba, "D4 A4 F#5", {.step = 15ms, .ring = 450ms, .gain = 0.5})
      .inHall(450ms, 0.25);
}

Sketch shuffle() {
  return Sketch()
      .add(0ms, wash({400, 1600}, 260ms), 0.6, -0.5)
      .add(170ms, wash({1600, 400}, 280ms), 0.6, 0.5)
      .scatter(0ms, stone, {.count = 20, .pitch = {700, 1000}, .over = 380ms, .ring = 40ms, .gain = 0.7})
      .add(400ms, stone(hertzOf("D4"), 130ms))
      .inHall(350ms, 0.2);
}

// A clock is wound, and strikes.
Sketch moreTime() {
  return Sketch()
      .play(0ms, stone, "B5 E5 B5 E5", {.step = 70ms, .ring = 45ms, .gain = 0.9})
      .play(290ms, glass, "A4 A5 E6", {.step = 8ms, .ring = 900ms, .gain = 0.5})
      .inHall(700ms, 0.3);
}

// A fuse is struck and catches.
Sketch bombStart() {
  return Sketch()
      .play(0ms, stone, "E4 B4", {.step = 55ms, .ring = 70ms})
      .add(50ms, wash({600, 2400}, 330ms), 0.45)
      .add(40ms, fade(sine({110, 247}, 300ms), 60ms, 160ms), 0.28)
      // Its overtones carry the rise on a speaker too small for its root.
      .add(40ms, fade(sine({330, 741}, 300ms), 60ms, 160ms), 0.35)
      .add(40ms, fade(sine({440, 988}, 300ms), 60ms, 160ms), 0.2);
}

// The fuse burns while the bomb is armed. Its sizzle and the drum's ring fill the gaps between the strokes, which lets
// the loop be as loud as what plays once while the strokes' peaks stay clear of full scale.
Sketch bombLoop() {
  return Sketch()
      .scatter(0ms, shaker, {.count = 50, .pitch = {2400}, .over = kBombPeriod, .ring = 90ms, .gain = 0.6})
      .scatter(0ms, bubble, {.count = 30, .pitch = {900}, .over = kBombPeriod, .ring = 30ms, .gain = 0.5})
      .play(0ms, handDrum, "B2 F#3 B2 F#3", {.step = kBombPeriod / 4, .ring = 300ms, .gain = 0.7})
      // The same strokes higher up, for a speaker too small for the drum.
      .play(0ms, handDrum, "B4 F#5 B4 F#5", {.step = kBombPeriod / 4, .ring = 250ms, .gain = 0.8});
}

Sketch bombEnd() {
  return Sketch()
      .add(0ms, thump(85, 650ms), 1.2)
      .scatter(90ms, bubble,
               {.count = 16, .pitch = {260, 800}, .over = 650ms, .ring = 80ms, .gain = 0.4, .lastGain = 0.1})
      .inHall(600ms, 0.25);
}

// The tile hovers.
Sketch freeMoveLoop() {
  Sketch sketch;
  sketch.add(0ms, pad(hertzOf("A4"), kFreeMovePeriod), 0.6, -0.3);
  sketch.add(kFreeMovePeriod / 2, pad(hertzOf("E5"), kFreeMovePeriod), 0.45, 0.3);
  return sketch
      .play(0ms, glass, "A5 B5 E6 B5", {.step = kFreeMovePeriod / 4, .ring = 700ms, .gain = 0.35, .sweep = 0.5})
      .inHall(1s, 0.5);
}

Sketch freeMoveEnd() {
  return Sketch()
      .play(0ms, glass, "E6 B5 A5", {.step = 45ms, .ring = 220ms, .gain = 0.5})
      .add(135ms, marimba(hertzOf("D4"), 320ms))
      .add(135ms, stone(440, 60ms), 0.5)
      .inHall(400ms, 0.25);
}

// The row explodes when this ends, so it climbs to the last moment and has no echo.
Sketch superCharge() {
  constexpr Seconds kLength = 1s;
  Sketch sketch;
  for (int n = 1; n <= 6; ++n) {
    const Mono overtone = sine({110.0 * n, 440.0 * n}, kLength, {.rate = 17, .depth = 0.6});
    sketch.add(0ms, fade(overtone, n * 150ms, 40ms), 0.6 / n, n % 2 == 0 ? 0.25 : -0.25);
  }
  return sketch.add(0ms, fade(bandPass(noise(kLength, 1), {300, 2200}, 8), 950ms, 40ms), 0.25)
      .scatter(0ms, bubble,
               {.count = 22, .pitch = {300, 1400}, .over = 940ms, .ring = 50ms, .gain = 0.2, .lastGain = 0.5});
}

Sketch superChargeExplosion() {
  return Sketch()
      .add(0ms, thump(100, 600ms), 1.1)
      // The body of the blast, for a speaker too small for its boom.
      .add(0ms, thump(400, 450ms), 1.2)
      .add(0ms, strike(lowPass(noise(800ms, 2), {3500, 300}), 4ms), 1.2)
      .play(20ms, glass, "D5 F#5 A5 D6 E6 F#6 A6 D7", {.step = 35ms, .ring = 800ms, .gain = 0.45, .sweep = 0.8})
      .scatter(200ms, bubble,
               {.count = 14, .pitch = {350, 1000}, .over = 650ms, .ring = 70ms, .gain = 0.3, .lastGain = 0.08})
      .inHall(1s, 0.35);
}

Sketch multiplierFlash() {
  return Sketch()
      .add(0ms, wash({900, 2800}, 160ms), 0.3)
      .play(0ms, harp, "B4 E5 B5", {.step = 40ms, .ring = 500ms, .sweep = 0.3})
      .add(120ms, coin(hertzOf("B6"), 350ms), 0.35)
      .inHall(550ms, 0.3);
}

// It plays for much of a round, over any of the music: so it is a shimmer on two notes, without a beat to clash.
Sketch multiplierLoop() {
  Sketch sketch;
  for (int i = 0; i < 4; ++i) {
    const Mono glow = sine({hertzOf(i % 2 == 0 ? "D5" : "A5")}, kMultiplierPeriod / 2, {.rate = 6, .depth = 0.12});
    sketch.add(i * kMultiplierPeriod / 4, fade(glow, kMultiplierPeriod / 4, kMultiplierPeriod / 4), 0.16);
  }
  return sketch.scatter(0ms, bubble, {.count = 13, .pitch = {620}, .over = kMultiplierPeriod, .ring = 70ms})
      .inHall(900ms, 0.5);
}

Sketch wumpet() {
  return Sketch()
      .add(0ms, bubble(420, 50ms), 0.5)
      .add(10ms, chirp({620, 880}, 120ms))
      .add(150ms, bubble(560, 50ms), 0.5)
      .add(160ms, chirp({830, 1320}, 180ms))
      .inHall(250ms, 0.15);
}

}  // namespace

std::vector<Effect> boardEffects() {
  return {
      {"TileTouch", Presence::Slight, tileTouch},
      {"TileMove", Presence::Slight, tileMove},
      {"TileFallingAtTheStart", Presence::Plain, tilesFallIn},
      {"TileFalling", Presence::Slight, tilesFall},
      {"TileExplosion", Presence::Plain, tileExplosion},
      {"AddTiles", Presence::Plain, addTiles},
      {"NewTiles", Presence::Plain, newTiles},
      {"Shuffle", Presence::Plain, shuffle},
      {"MoreTime", Presence::Plain, moreTime},
      {"BombStart", Presence::Plain, bombStart},
      {"BombLoop", Presence::Plain, bombLoop, kBombPeriod},
      {"BombEnd", Presence::Grand, bombEnd},
      {"FreeMoveLoop", Presence::Plain, freeMoveLoop, kFreeMovePeriod},
      {"FreeMoveEnd", Presence::Plain, freeMoveEnd},
      {"SuperChargeBuzzLoop", Presence::Plain, superCharge, {}, true},
      {"SuperChargeExplosion", Presence::Grand, superChargeExplosion},
      {"MultiplierFlash", Presence::Plain, multiplierFlash},
      {"MultiplierLoop", Presence::Plain, multiplierLoop, kMultiplierPeriod},
      {"Wumpet", Presence::Plain, wumpet},
  };
}

}  // namespace sound
