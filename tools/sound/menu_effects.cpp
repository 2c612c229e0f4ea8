/*
 * Composes the short sounds of the menus and pairs them with names in one table. The functions
 * layer instruments on a Sketch, placing each layer by its start time, and menuEffects hands over
 * the functions themselves rather than finished sketches. Notes given by name become frequencies
 * through hertzOf. A new effect needs both a function and a row in the table.
 */
#include "sound/effects.h"
#include "sound/notation.h"

namespace sound {
namespace {

using namespace std::chrono_literals;

// Shared by the steps of scoreLoop and its row in the table, so the notes and the declared period
// cannot drift apart. Its eighth part is 60 ms, and the eight notes fill it exactly.
constexpr Seconds kScorePeriod = 480ms;

// Starting a round waits for the end of this, so it has no echo.
Sketch buttonTap() {
  return Sketch().add(0ms, stone(hertzOf("E5"), 85ms)).add(0ms, marimba(hertzOf("E4"), 90ms), 0.45);
}

Sketch tick() {
  return Sketch().add(0ms, stone(hertzOf("D6"), 55ms));
}

Sketch check() {
  // Leaps up an octave, 440 to 880 Hz, where uncheck falls from A5 to F#4.
  return Sketch().add(0ms, stone(hertzOf("A4"), 50ms), 0.7).add(55ms, marimba(hertzOf("A5"), 170ms));
}

Sketch uncheck() {
  return Sketch().add(0ms, stone(hertzOf("A5"), 50ms), 0.7).add(55ms, marimba(hertzOf("F#4"), 130ms));
}

Sketch slidePage() {
  // The second wash starts 150 ms before the first ends and sits on the other side, so the sound
  // crosses over without a gap.
  return Sketch().add(0ms, wash({700, 1900}, 240ms), 1, 0.4).add(90ms, wash({1200, 2300}, 230ms), 0.6, -0.5);
}

// Something is swept off the ledge and sinks.
Sketch trash() {
  // The three bubbles must start together to be heard as one: 340 and 510 are two and three times
  // the root of 170.
  return Sketch()
      .add(0ms, wash({1500, 300}, 220ms), 0.5)
      .add(130ms, bubble(170, 200ms), 0.7)
      // Its overtones carry the gulp on a speaker too small for its root.
      .add(130ms, bubble(340, 160ms), 0.5)
      .add(130ms, bubble(510, 120ms), 1.1)
      .scatter(200ms, bubble,
               {.count = 5, .pitch = {520, 260}, .over = 240ms, .ring = 70ms, .gain = 0.4, .lastGain = 0.15})
      .inHall(350ms, 0.2);
}

// It ends unresolved, as the question that follows it does.
Sketch quit() {
  return Sketch().play(0ms, marimba, "B4 E4", {.step = 120ms, .ring = 380ms}).inHall(400ms, 0.2);
}

Sketch resign() {
  return Sketch()
      .play(0ms, harp, "F#5 D5 C#5", {.step = 170ms, .ring = 700ms})
      .play(520ms, harp, "B2 F#3 D4 B4", {.step = 25ms, .ring = 1100ms, .gain = 0.6})
      .inHall(900ms, 0.3);
}

Sketch chatMessage() {
  return Sketch()
      .add(0ms, bubble(600, 60ms), 0.6)
      .play(30ms, glass, "F#6 B5", {.step = 120ms, .ring = 480ms})
      .inHall(500ms, 0.25);
}

Sketch popNotification() {
  return Sketch().add(0ms, bubble(330, 130ms)).add(70ms, bubble(587, 150ms), 0.7).inHall(350ms, 0.25);
}

Sketch scoreLoop() {
  return Sketch()
      .play(0ms, marimba, "A5 D6 B5 D6 A5 D6 B5 E6", {.step = kScorePeriod / 8, .ring = 90ms})
      .inHall(250ms, 0.15);
}

Sketch brambitsEarned() {
  return Sketch()
      .play(0ms, coin, "A5 F#6 D6 A6 E6", {.step = 55ms, .ring = 220ms, .gain = 0.8, .sweep = 0.4})
      .play(300ms, coin, "D6 A6", {.step = 12ms, .ring = 650ms, .gain = 0.7})
      .inHall(600ms, 0.3);
}

Sketch livesEarned() {
  return Sketch()
      .play(0ms, harp, "G4 B4 D5 G5 B5", {.step = 65ms, .ring = 850ms, .sweep = 0.4})
      .add(120ms, pad(hertzOf("D5"), 700ms), 0.35)
      .scatter(250ms, bubble, {.count = 5, .pitch = {600, 1200}, .over = 300ms, .ring = 60ms, .gain = 0.25})
      .inHall(700ms, 0.3);
}

Sketch heartbeat() {
  return Sketch().add(0ms, lowPass(thump(105, 220ms), {600})).add(190ms, lowPass(thump(125, 240ms), {600}), 0.75);
}

// One beat of the heart, which then floats away.
Sketch lifeSpent() {
  // The sine climbs to 1175 Hz, which is D6, the first note of the glass. It lasts until 360 ms,
  // so the glass at 280 ms takes over while it is still fading.
  return Sketch()
      .add(0ms, thump(120, 200ms))
      .add(40ms, fade(sine({440, 1175}, 320ms, {.rate = 14, .depth = 0.4}), 80ms, 200ms), 0.3)
      .play(280ms, glass, "D6 A6", {.step = 70ms, .ring = 500ms, .gain = 0.35})
      .inHall(600ms, 0.3);
}

Sketch levelUp() {
  // The marimba's five steps of 95 ms end at 475 ms, so the harp and drum at 480 ms land where a
  // sixth note would. Changing its step or note count means moving them too.
  return Sketch()
      .play(0ms, marimba, "A4 D5 E5 F#5 E5", {.step = 95ms, .ring = 350ms})
      .play(480ms, harp, "D3 A3 D4 F#4 A4 D5 F#5 A5", {.step = 18ms, .ring = 1400ms, .gain = 0.5, .sweep = 0.5})
      .add(480ms, handDrum(hertzOf("D3"), 300ms), 0.7)
      .play(560ms, glass, "A5 D6 F#6 A6 D7", {.step = 80ms, .ring = 700ms, .gain = 0.3, .sweep = -0.6})
      .inHall(1s, 0.35);
}

}  // namespace

std::vector<Effect> menuEffects() {
  return {
      {"ButtonTap", Presence::Slight, buttonTap},
      {"Tick", Presence::Faint, tick},
      {"CheckBox", Presence::Slight, check},
      {"UnCheckBox", Presence::Slight, uncheck},
      {"SlidePage", Presence::Slight, slidePage},
      {"Trash", Presence::Plain, trash},
      {"Quit", Presence::Plain, quit},
      {"Resign", Presence::Plain, resign},
      {"ChatMessage", Presence::Plain, chatMessage},
      {"PopNotification", Presence::Plain, popNotification},
      {"ScoreLoop", Presence::Plain, scoreLoop, kScorePeriod},
      {"BrambitsEarned", Presence::Plain, brambitsEarned},
      {"LivesEarned", Presence::Plain, livesEarned},
      {"Heartbeat", Presence::Slight, heartbeat},
      {"LifeSpent", Presence::Plain, lifeSpent},
      {"LevelUp", Presence::Grand, levelUp},
  };
}

}  // namespace sound
