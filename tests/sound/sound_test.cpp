// Measures the built sounds as the game's mixer plays them.

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <future>
#include <numbers>
#include <numeric>
#include <set>
#include <span>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kRate = 44100;

// Laid out like the mixer's interleaved 16-bit stereo, so that its bytes can be read as frames:
// four bytes each, left before right.
struct Frame {
  int16_t left;
  int16_t right;

  bool operator==(const Frame&) const = default;
};

using Sound = std::vector<Frame>;
using Stretch = std::span<const Frame>;

double secondsOf(Stretch sound) {
  return static_cast<double>(sound.size()) / kRate;
}

// Full scale is 0 dB and half of it about -6 dB. Silence gives minus infinity, which meets an
// upper limit and fails a lower one.
double decibels(double level) {
  return 20 * std::log10(level / INT16_MAX);
}

double peakOf(Stretch sound) {
  int peak = 0;
  for (const Frame& frame : sound) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
  return decibels(peak);
}

// The level of each stretch of `window` frames.
std::vector<double> levelsOf(Stretch sound, std::size_t window) {
  // Rounded up, so 10 frames in windows of 4 give three stretches. The last holds 2 frames but is
  // still divided by 4, and so reads quieter than it is.
  std::vector<double> energy((sound.size() + window - 1) / window);
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // Each square is halved as a double before the sum: two full-scale squares of 2^30 would
    // overflow an int if added first.
    energy[i / window] += (sound[i].left * sound[i].left) / 2.0 + (sound[i].right * sound[i].right) / 2.0;
  }
  for (double& value : energy) value = decibels(std::sqrt(value / window));
  return energy;
}

// The window is the whole sound, which must not be empty, or the window would be 0 and divide by
// zero.
double levelOf(Stretch sound) {
  return levelsOf(sound, sound.size()).front();
}

// The level of the loudest stretch of `window` frames, wherever it starts.
double loudestOf(Stretch sound, std::size_t window) {
  const auto power = [&sound](std::size_t i) {
    return (sound[i].left * sound[i].left) / 2.0 + (sound[i].right * sound[i].right) / 2.0;
  };
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    // A running sum: the new frame comes in and the one that leaves the window goes out. With a
    // window of 3, powers 1, 4, 9, 16 give 1, 5, 14, 29. Powers are multiples of a half, so the
    // sum stays exact and does not drift.
    energy += power(i) - (i >= window ? power(i - window) : 0);
    most = std::max(most, energy);
  }
  return decibels(std::sqrt(most / window));
}

// As a phone's or a laptop's speaker gives it back, which is roughly a second-order high-pass filter at 400 Hz.
Sound throughSmallSpeaker(Stretch sound) {
  const double omega = 2 * std::numbers::pi * 400 / kRate;
  // The filter's quality is 1/sqrt(2), which makes sin / (2 * quality) equal sin / sqrt(2). That
  // is the flattest response without a peak at the corner.
  const double alpha = std::sin(omega) / std::numbers::sqrt2;
  const double a0 = 1 + alpha;
  // All coefficients are divided by a0 here, so the loop below needs no division.
  const double b0 = (1 + std::cos(omega)) / 2 / a0;
  const double b1 = -2 * b0;
  const double a1 = -2 * std::cos(omega) / a0;
  const double a2 = (1 - alpha) / a0;
  Sound heard(sound.size());
  for (const auto side : {&Frame::left, &Frame::right}) {
    // The last two samples that went in and came out.
    std::array<double, 2> in{};
    std::array<double, 2> out{};
    for (std::size_t i = 0; i < sound.size(); ++i) {
      const double x = sound[i].*side;
      // The coefficient of the older input equals b0 in a high-pass filter, hence its second use.
      const double y = b0 * x + b1 * in[0] + b0 * in[1] - a1 * out[0] - a2 * out[1];
      in = {x, in[0]};
      out = {y, out[0]};
      // The filter can overshoot the 16-bit range, where a bare cast would wrap a peak round to
      // the other sign.
      heard[i].*side = static_cast<int16_t>(std::clamp<long>(std::lround(y), INT16_MIN, INT16_MAX));
    }
  }
  return heard;
}

// The seven pitch classes, counted from C, that hold the most of the sound's power from G3 to B5: the notes of its key.
std::set<int> scaleOf(Stretch sound) {
  // About 0.19 s a block, long enough to tell neighbouring semitones apart at G3, where they lie
  // some 12 Hz apart. Frames after the last whole block are dropped.
  constexpr std::size_t kBlock = 8192;
  std::vector<double> windowed(sound.size() / kBlock * kBlock);
  for (std::size_t i = 0; i < windowed.size(); ++i) {
    // Fades each block to nothing at its edges, which would otherwise smear power over other
    // pitches.
    const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i % kBlock) / kBlock);
    windowed[i] = hann * (sound[i].left + sound[i].right);
  }
  std::array<double, 12> power{};
  for (int pitch = 55; pitch < 84; ++pitch) {
    // Goertzel's algorithm, which measures one frequency without a full transform. Pitches are
    // MIDI numbers with 69 as A at 440 Hz, so 57 gives 440 / 2 = 220 Hz.
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12.0) / kRate);
    for (std::size_t start = 0; start < windowed.size(); start += kBlock) {
      double previous = 0;
      double before = 0;
      for (std::size_t i = start; i < start + kBlock; ++i) {
        const double current = windowed[i] + coefficient * previous - before;
        before = previous;
        previous = current;
      }
      // The last two states give the squared magnitude. Octaves add up in one class: 60 and 72
      // both fall in 0, which is C.
      power[pitch % 12] += previous * previous + before * before - coefficient * previous * before;
    }
  }
  std::array<int, 12> classes{};
  std::iota(classes.begin(), classes.end(), 0);
  std::ranges::sort(classes, [&power](int a, int b) { return power[a] > power[b]; });
  // As a set the result forgets which note was strongest, so two keys with the same seven notes
  // compare equal.
  return {classes.begin(), classes.begin() + 7};
}

// The sharpest bend in the wave; a click is a bend far sharper than those around it.
int sharpestBend(Stretch sound) {
  int sharpest = 0;
  for (std::size_t i = 2; i < sound.size(); ++i) {
    for (const auto side : {&Frame::left, &Frame::right}) {
      // The second difference: samples 0, 100, 200 lie on a line and give 0, while 0, 100, 0 give
      // 200.
      sharpest = std::max(sharpest, std::abs(sound[i].*side - 2 * sound[i - 1].*side + sound[i - 2].*side));
    }
  }
  return sharpest;
}

// Compares the 16 frames across the seam with 10 ms on either side, as loud or bright music bends
// sharply everywhere. There must be at least 50 ms of sound before and after the seam.
void expectNoSeam(Stretch played, std::size_t seam) {
  constexpr std::size_t kNear = 8;
  constexpr std::size_t kAround = kRate / 100;
  const int around = std::max(sharpestBend(played.subspan(seam - kNear - kAround, kAround)),
                              sharpestBend(played.subspan(seam + kNear, kAround)));
  EXPECT_LE(sharpestBend(played.subspan(seam - kNear, 2 * kNear)), around * 1.5) << "a click";
  // Ten stretches of 10 ms, each of which must be above -60 dB, so that a short silence cannot
  // hide in a longer average.
  EXPECT_GT(std::ranges::min(levelsOf(played.subspan(seam - 5 * kAround, 10 * kAround), kAround)), -60) << "a gap";
}

class Sounds : public testing::Test {
 protected:
  // The disk driver mixes as fast as it can.
  void SetUp() override {
    // The driver settings must be in place before Mix_OpenAudio, which starts SDL's audio.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    // A threshold above every real priority silences SDL's log.
    SDL_LogSetAllPriority(static_cast<SDL_LogPriority>(SDL_NUM_LOG_PRIORITIES));
    ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }

  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }

  static std::filesystem::path pathOf(const std::string& name) { return folder() / ("Bramblix_" + name); }
  static std::filesystem::path folder() { return BRAMBLIX_AUDIO_DIR; }

  // Loops are tested for their seam, the other effects for a silent end. SuperChargeBuzzLoop.wav
  // is not listed, so it must end in silence.
  static bool isLoop(const std::filesystem::path& path) {
    static const std::set loops = {pathOf("BombLoop.wav"), pathOf("FreeMoveLoop.wav"), pathOf("MultiplierLoop.wav"),
                                   pathOf("ScoreLoop.wav")};
    return loops.contains(path);
  }

  static std::vector<std::filesystem::path> effects() {
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      if (entry.path().extension() == ".wav") paths.push_back(entry.path());
    }
    return paths;
  }

  // Mix_LoadWAV converts to the format of the open device, so this needs SetUp to have run. `alen`
  // counts bytes: 176400 are 44100 frames, or one second. The frames are copied out before the
  // chunk is freed.
  static Sound load(const std::filesystem::path& path) {
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    if (!chunk) throw std::runtime_error(Mix_GetError());
    const auto* frames = reinterpret_cast<const Frame*>(chunk->abuf);
    return {frames, frames + chunk->alen / sizeof(Frame)};
  }

  // The first `length` frames that come out of the mixer when it loops the music.
  static Sound playLooping(const std::filesystem::path& path, std::size_t length) {
    struct Tape {
      std::size_t length;
      Sound sound;
      std::promise<void> full;
    } tape{length};
    // Runs on the audio thread. Whole buffers are added, so the sound may exceed `length` a
    // little. Later calls return early, which keeps the promise from being set twice.
    const auto record = [](void* data, Uint8* bytes, int size) {
      Tape& tape = *static_cast<Tape*>(data);
      if (!Mix_PlayingMusic() || tape.sound.size() >= tape.length) return;
      const auto* frames = reinterpret_cast<const Frame*>(bytes);
      tape.sound.insert(tape.sound.end(), frames, frames + size / sizeof(Frame));
      if (tape.sound.size() >= tape.length) tape.full.set_value();
    };
    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS(path.c_str()), Mix_FreeMusic);
    auto full = tape.full.get_future();
    Mix_SetPostMix(record, &tape);
    // Loops without end. If the music cannot start there is no wait, and the callers' check of the
    // length fails with the mixer's error.
    if (Mix_PlayMusic(music.get(), -1) == 0) full.wait();
    // Unhooked before `tape` goes out of scope, since the callback writes to it.
    Mix_SetPostMix(nullptr, nullptr);
    return tape.sound;
  }
};

TEST_F(Sounds, EffectsAreEvenlyLoudAndStartAndEndWithoutAClick) {
  int count = 0;
  std::size_t bytes = 0;
  for (const std::filesystem::path& path : effects()) {
    SCOPED_TRACE(path.filename());
    const Sound sound = load(path);
    ++count;
    bytes += sound.size() * sizeof(Frame);
    EXPECT_LT(peakOf(sound), -2.9);
    EXPECT_THAT(std::ranges::max(levelsOf(sound, kRate / 10)), AllOf(Ge(-33), Le(-11)));
    EXPECT_LT(peakOf(Stretch(sound).first(1)), -50);
    if (isLoop(path)) {
      // Two copies end to end put the seam at sound.size(), where expectNoSeam can look at both
      // sides.
      Sound twice = sound;
      twice.insert(twice.end(), sound.begin(), sound.end());
      expectNoSeam(twice, sound.size());
    } else {
      // The last 44 frames, about 1 ms.
      EXPECT_LT(peakOf(Stretch(sound).last(kRate / 1000)), -60);
    }
  }
  // Also keeps an empty folder from passing.
  EXPECT_EQ(count, 35);
  EXPECT_LT(bytes, 6'000'000) << "they are all held in memory";
}

// Below 400 Hz lies the boom, which a small speaker loses; the blow above it must carry the sound there.
TEST_F(Sounds, BlastsKeepTheirBodyOnASmallSpeaker) {
  for (const char* name : {"BombStart.wav", "BombLoop.wav", "Trash.wav", "SuperChargeExplosion.wav"}) {
    SCOPED_TRACE(name);
    const Sound sound = load(pathOf(name));
    // The difference is what the filter takes away: under 1 dB there is hardly any boom, over 3 dB
    // too little is left.
    EXPECT_THAT(levelOf(sound) - levelOf(throughSmallSpeaker(sound)), AllOf(Ge(1), Le(3))) << "a boom, not a hiss";
  }
}

// They play over the music for as long as a tool is armed, the multiplier is up, a score counts or a supercharge
// builds, and say so only if heard. The supercharge's buzz plays once, for as long as the charge builds.
TEST_F(Sounds, LoopsThatTellWhatIsUnderWayAreAsLoudAsWhatPlaysOnce) {
  std::vector<double> loudest;
  std::vector<std::filesystem::path> loops{pathOf("SuperChargeBuzzLoop.wav")};
  for (const std::filesystem::path& path : effects()) {
    if (isLoop(path)) {
      loops.push_back(path);
    } else {
      loudest.push_back(loudestOf(load(path), kRate / 20));
    }
  }
  ASSERT_FALSE(loudest.empty());
  ASSERT_EQ(loops.size(), 5U);
  // Only the middle element needs its sorted place. With 31 values that is index 15, with 15 on
  // either side.
  std::ranges::nth_element(loudest, loudest.begin() + loudest.size() / 2);
  const double median = loudest[loudest.size() / 2];
  for (const std::filesystem::path& path : loops) {
    EXPECT_NEAR(levelOf(load(path)), median, 6) << path.filename();
  }
}

TEST_F(Sounds, WhatPlayWaitsForHasItsLength) {
  EXPECT_LT(secondsOf(load(pathOf("ButtonTap.wav"))), 0.15);
  EXPECT_NEAR(secondsOf(load(pathOf("SuperChargeBuzzLoop.wav"))), 1, 0.1);
}

struct Piece {
  const char* file;
  int bars;
  double beatsPerMinute;

  // Four beats to the bar: 24 bars at 96 beats a minute last 24 * 4 * 60 / 96 = 60 s, or 2646000
  // frames.
  std::size_t period() const { return std::lround(bars * 4 * 60 / beatsPerMinute * kRate); }
};

constexpr std::array<Piece, 3> kMusic = {{{"Music1.mp3", 24, 96}, {"Music2.mp3", 28, 112}, {"Music3.mp3", 32, 130}}};

TEST_F(Sounds, MusicLoopsOnTheBeatWithoutAGapOrAClick) {
  for (const Piece& piece : kMusic) {
    SCOPED_TRACE(piece.file);
    const std::size_t period = piece.period();
    // One second beyond the period, to hear the start again after the loop.
    const Sound played = playLooping(pathOf(piece.file), period + kRate);
    ASSERT_GE(played.size(), period + kRate) << Mix_GetError();
    // The second time round must match the first frame for frame, so a loop that is a single frame
    // off fails.
    EXPECT_TRUE(std::equal(played.begin(), played.begin() + kRate, played.begin() + period));
    expectNoSeam(played, period);
    EXPECT_LT(peakOf(played), -2);
    // One stretch to a bar. The added frame avoids a tiny stretch at the end: 2605292 frames in 32
    // bars give 81415, which would leave 12 frames over to be measured as near silence.
    EXPECT_THAT(levelsOf(Stretch(played).first(period), period / piece.bars + 1),
                testing::Each(AllOf(Ge(-26), Le(-15))));
  }
}

// Over a match the three follow each other, and must not sound like one tune.
TEST_F(Sounds, EachPieceIsInAKeyOfItsOwn) {
  std::set<std::set<int>> scales;
  for (const Piece& piece : kMusic) {
    const Sound played = playLooping(pathOf(piece.file), piece.period());
    ASSERT_GE(played.size(), piece.period()) << Mix_GetError();
    scales.insert(scaleOf(played));
  }
  // Equal scales collapse in the set, so the sizes agree only if no two pieces share one.
  EXPECT_EQ(scales.size(), kMusic.size());
}

}  // namespace
