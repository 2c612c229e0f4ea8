/*
 * Plays a piece into two stereo tracks, one heard directly and one that feeds the reverb, then
 * mixes and masters them as a loop. Sections must be played in order, as each starts where the
 * length so far ends.
 */
#include "sound/band.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "sound/mastering.h"
#include "sound/notation.h"
#include "sound/reverb.h"

namespace sound {
namespace {

using namespace std::chrono_literals;

constexpr double kLoudness = -14;
constexpr Seconds kHallDecay = 2.2s;
// Higher notes sit further to the right, as on the instrument itself.
constexpr double kPanPerSemitone = 0.012;

class Recording {
 public:
  Recording(Seconds bar, int transposition) : bar_(bar), transposition_(transposition) {}

  void play(const Section& section) {
    for (const Line& line : section.lines) {
      for (const Note& note : readLine(line.notes, section.chords, pitchOf(line.player.lowest), transposition_)) {
        play(line.player, note);
      }
    }
    // Each chord lasts one bar, so four chords move the next section on by four bars.
    length_ += split(section.chords, ' ').size() * bar_;
  }

  Stereo finish() const {
    Stereo mix = reverb(toHall_, kHallDecay);
    mix.add(direct_, 1);
    return masterLoop(std::move(mix), length_, kLoudness);
  }

 private:
  // No hand plays two notes alike, or exactly on time.
  void play(const Player& player, const Note& note) {
    const Seconds at = length_ + note.start * bar_ + chance_.between(0, 1) * 6ms;
    const double gain = player.gain * note.force * chance_.between(0.88, 1);
    // A note an octave above the player's lowest sits 0.144 further right.
    const double pan = std::clamp(player.pan + (note.pitch - pitchOf(player.lowest)) * kPanPerSemitone, -1.0, 1.0);
    const Mono& tone = toneOf(player.instrument, note.pitch, note.length * bar_ + player.ring);
    direct_.add(at, tone, {gain, pan});
    toHall_.add(at, tone, {gain * player.echo, pan});
  }

  // Makes each tone once for an instrument, pitch and length in samples. The reference stays good
  // while others are added, as a std::map does not move its entries.
  const Mono& toneOf(Instrument instrument, int pitch, Seconds length) {
    Mono& tone = tones_[{instrument, pitch, samplesIn(length)}];
    if (tone.empty()) tone = instrument(hertzOf(pitch), length);
    return tone;
  }

  Seconds bar_;
  int transposition_;
  Seconds length_{};
  Stereo direct_;
  Stereo toHall_;
  Chance chance_{1};
  std::map<std::tuple<Instrument, int, std::size_t>, Mono> tones_;
};

}  // namespace

Stereo perform(const Piece& piece) {
  // A bar has four beats, so 120 beats a minute make it two seconds long.
  Recording recording(Seconds(4min) / piece.beatsPerMinute, piece.transposition);
  for (const Section& section : piece.sections) recording.play(section);
  return recording.finish();
}

}  // namespace sound
