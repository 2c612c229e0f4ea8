// Prints what the sounds measure, as they are before they are encoded, for a change that nobody can judge by ear:
// each effect's level whole and through a phone's speaker, each loop's beside the effects that play once, the key
// that each piece's notes fit best, and the strongest partials of each instrument.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <complex>
#include <cstdio>
#include <numeric>
#include <string>

#include "sound/band.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "sound/notation.h"

namespace sound {
namespace {

using namespace std::chrono_literals;
using Spectrum = std::vector<std::complex<double>>;

// A phone's or a laptop's speaker gives back little below this.
constexpr double kSmallSpeaker = 400;
// Indexed by pitch number modulo 12 with C at 0, the order in which `printKey` gathers energy and
// `keyOf` counts its tonics.
constexpr std::array<const char*, 12> kPitchClasses = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

// The floor keeps digital silence at -200 dB, where the logarithm of zero would be minus infinity.
double decibelsOf(double power) {
  return 10 * std::log10(std::max(power, 1e-20));
}

// The mean square over both channels, so a full-scale sine in both gives 0.5, about -3 dB. The
// caller keeps `from + count` within the sound and `count` above zero.
double powerOf(const Stereo& sound, std::size_t from, std::size_t count) {
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) {
    sum += (sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i]) / 2;
  }
  return sum / count;
}

double peakOf(const Stereo& sound) {
  float peak = 0;
  for (std::size_t i = 0; i < sound.size(); ++i)
    peak = std::max({peak, std::abs(sound.left[i]), std::abs(sound.right[i])});
  // Squared because `decibelsOf` takes a power: a peak of 0.5 becomes 0.25, about -6 dB.
  return decibelsOf(peak * peak);
}

double levelOf(const Stereo& sound) {
  return decibelsOf(powerOf(sound, 0, sound.size()));
}

// Slides a window along the sound in steps of a tenth of its width, 5 ms for a window of 50 ms,
// and keeps the strongest. A sound shorter than the window is measured whole.
double loudestOf(const Stereo& sound, Seconds window) {
  const std::size_t width = std::min(samplesIn(window), sound.size());
  double most = 0;
  for (std::size_t i = 0; i + width <= sound.size(); i += width / 10) most = std::max(most, powerOf(sound, i, width));
  return decibelsOf(most);
}

Stereo throughSmallSpeaker(const Stereo& sound) {
  return {highPass(sound.left, {kSmallSpeaker}), highPass(sound.right, {kSmallSpeaker})};
}

// Of `signal` from `from`, under a Hann window of `width` and padded with silence to `size`, a power of two.
Spectrum spectrumOf(const Mono& signal, std::size_t from, std::size_t width, std::size_t size) {
  Spectrum bins(size);
  for (std::size_t i = 0; i < width && from + i < signal.size(); ++i) {
    // The window falls to zero at both ends, so the cut edges do not smear each partial over the
    // bins around it.
    bins[i] = signal[from + i] * (0.5 - 0.5 * std::cos(kTau * i / width));
  }
  // Puts the samples in bit-reversed order, which lets the transform below run in place. `j`
  // counts along with `i`, but carries from the top bit downwards: for a size of 8, `i` = 1, 2, 3
  // gives `j` = 4, 2, 6. Swapping only where `i < j` keeps a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < size; ++i) {
    std::size_t bit = size >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(bins[i], bins[j]);
  }
  // Joins neighbouring transforms of half the length into one of the full length, doubling until a
  // single one covers all the bins.
  for (std::size_t length = 2; length <= size; length <<= 1) {
    const std::complex<double> step = std::polar(1.0, -kTau / length);
    for (std::size_t start = 0; start < size; start += length) {
      std::complex<double> twiddle = 1;
      for (std::size_t k = 0; k < length / 2; ++k, twiddle *= step) {
        const std::complex<double> odd = twiddle * bins[start + k + length / 2];
        // The upper half is written first, because it still needs the old value of the lower bin
        // that the next line changes.
        bins[start + k + length / 2] = bins[start + k] - odd;
        bins[start + k] += odd;
      }
    }
  }
  return bins;
}

// Where the power of the whole sound lies on average, in hertz: a boom sits low, a hiss high.
double centroidOf(const Stereo& sound) {
  Mono mono(sound.size());
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (sound.left[i] + sound.right[i]) / 2;
  // `spectrumOf` needs a power of two, so the length is rounded up and the rest stays silent.
  const std::size_t size = std::bit_ceil(mono.size());
  const Spectrum bins = spectrumOf(mono, 0, mono.size(), size);
  double sum = 0;
  double weight = 0;
  // Bin 0 is a constant offset rather than a tone, and the upper half of a real signal's spectrum
  // only mirrors the lower.
  for (std::size_t bin = 1; bin < size / 2; ++bin) {
    sum += std::norm(bins[bin]) * bin;
    weight += std::norm(bins[bin]);
  }
  return sum / weight * kSampleRate / size;
}

void printEffects() {
  std::printf(
      "| effect | peak dB | level dB | loudest 50 ms dB | loss at %g Hz dB | centroid Hz "
      "|\n|---|---|---|---|---|---|\n",
      kSmallSpeaker);
  std::vector<double> loudest;
  std::vector<std::pair<std::string_view, double>> loops;
  for (const auto& effects : {boardEffects(), menuEffects()}) {
    for (const Effect& effect : effects) {
      const Stereo sound = mastered(effect);
      const double level = levelOf(sound);
      const double peak = loudestOf(sound, 50ms);
      std::printf("| %s%s | %.1f | %.1f | %.1f | %.1f | %.0f |\n", effect.name.data(),
                  effect.period > 0s ? " (loop)" : "", peakOf(sound), level, peak,
                  level - levelOf(throughSmallSpeaker(sound)), centroidOf(sound));
      // An effect held as a loop has no period, so it joins both lists: it is compared with the
      // median and also counts towards it.
      if (effect.period > 0s || effect.isHeldAsALoop) loops.emplace_back(effect.name, level);
      if (effect.period == 0s) loudest.push_back(peak);
    }
  }
  // Only the middle element has to land in its place, so this need not sort fully. With an even
  // count it is the upper of the two middle values.
  std::ranges::nth_element(loudest, loudest.begin() + loudest.size() / 2);
  const double median = loudest[loudest.size() / 2];
  std::printf("\nThe median loudest 50 ms of the %zu effects that play once: %.1f dB\n", loudest.size(), median);
  for (const auto& [name, level] : loops) std::printf("- %s: %+.1f dB beside it\n", name.data(), level - median);
}

// How the ear hears the tones of a major and of a minor key, the tonic first.
constexpr std::array<double, 12> kMajor = {6.35, 2.23, 3.48, 2.33, 4.38, 4.09, 2.52, 5.19, 2.39, 3.66, 2.29, 2.88};
constexpr std::array<double, 12> kMinor = {6.33, 2.68, 3.52, 5.38, 2.60, 3.53, 2.54, 4.75, 3.98, 2.69, 3.34, 3.17};

// Correlates the shares with both profiles turned to each of the twelve tonics, and names the best
// fit. A correlation lies between -1 and 1, so the first one computed beats the starting -2. On a
// tie the earlier key stays, and major is tried before minor.
std::string keyOf(const std::array<double, 12>& shares) {
  double best = -2;
  std::string key;
  for (const auto& [profile, mode] : {std::pair{&kMajor, " major"}, {&kMinor, " minor"}}) {
    // The shares are percentages that add up to 100, as `printKey` scales them before the call.
    const double mean = 100.0 / 12;
    const double profileMean = std::accumulate(profile->begin(), profile->end(), 0.0) / 12;
    for (int tonic = 0; tonic < 12; ++tonic) {
      double product = 0;
      double ours = 0;
      double theirs = 0;
      for (int i = 0; i < 12; ++i) {
        // Turns the shares so that the tonic meets the profile's first entry. For a tonic of 9,
        // which is A, `i` = 3 reads index 0: C, the minor third above A.
        const double a = shares[(tonic + i) % 12] - mean;
        const double b = (*profile)[i] - profileMean;
        product += a * b;
        ours += a * a;
        theirs += b * b;
      }
      if (product / std::sqrt(ours * theirs) > best) {
        best = product / std::sqrt(ours * theirs);
        key = std::string(kPitchClasses[tonic]) + mode;
      }
    }
  }
  return key;
}

void printKey(const char* name, const Stereo& music) {
  constexpr std::size_t kWidth = 16384;
  std::array<double, 12> energy{};
  Mono mono(music.size());
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (music.left[i] + music.right[i]) / 2;
  // Adds up the spectra of blocks laid end to end. A last block shorter than the width is left
  // out.
  for (std::size_t from = 0; from + kWidth <= mono.size(); from += kWidth) {
    const Spectrum bins = spectrumOf(mono, from, kWidth, kWidth);
    for (std::size_t bin = 1; bin < kWidth / 2; ++bin) {
      const double hertz = static_cast<double>(bin) * kSampleRate / kWidth;
      if (hertz < 110 || hertz > 2000) continue;
      // Numbers the semitones with 69 for A4, so that multiples of 12 are C. 110 Hz gives 45, and
      // 45 % 12 is 9, again A. The lower limit above also keeps this number positive, as the index
      // needs.
      const long pitch = std::lround(69 + 12 * std::log2(hertz / 440));
      energy[pitch % 12] += std::norm(bins[bin]);
    }
  }
  const double total = std::accumulate(energy.begin(), energy.end(), 0.0);
  for (double& share : energy) share *= 100 / total;
  // Sorts indices rather than the shares themselves, since `keyOf` and the names still need those
  // by pitch class.
  std::array<int, 12> order{};
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, [&energy](int a, int b) { return energy[a] > energy[b]; });
  std::printf("| %s | %.1f s | %.1f | %.1f | %s |", name, static_cast<double>(music.size()) / kSampleRate,
              peakOf(music), levelOf(music), keyOf(energy).c_str());
  for (int i = 0; i < 7; ++i) std::printf(" %s %.0f%%", kPitchClasses[order[i]], energy[order[i]]);
  std::printf(" |\n");
}

// Takes as a partial each bin that stands higher than everything within a quarter of the
// fundamental on either side. Modes closer than that, such as the kalimba's at 1 and 1.002,
// therefore show as one.
void printPartials(const char* name, Instrument instrument) {
  constexpr double kHertz = 440;
  constexpr std::size_t kSize = 1 << 16;
  // The first fifth of a second, as long as a quick note lasts.
  const Mono note = instrument(kHertz, 1s);
  // The padding to `kSize` spaces the bins more closely, which places each peak more exactly, but
  // does not separate tones that the 200 ms cannot tell apart.
  const Spectrum bins = spectrumOf(note, 0, samplesIn(200ms), kSize);
  const double binsPerHertz = static_cast<double>(kSize) / kSampleRate;
  const auto near = static_cast<std::size_t>(kHertz / 4 * binsPerHertz);
  std::vector<std::pair<double, std::size_t>> peaks;
  // Starting at `near` keeps `bin - near` from wrapping below zero, as these are unsigned.
  for (std::size_t bin = near; bin + near < kSize / 2; ++bin) {
    const double height = std::abs(bins[bin]);
    bool highest = true;
    for (std::size_t other = bin - near; other <= bin + near && highest; ++other) {
      highest = other == bin || std::abs(bins[other]) < height;
    }
    if (highest) peaks.emplace_back(height, bin);
  }
  // Pairs compare by height first, so the strongest partial comes to the front and serves as the 0
  // dB reference below.
  std::ranges::sort(peaks, std::greater{});
  double centroid = 0;
  double weight = 0;
  for (std::size_t bin = 1; bin < kSize / 2; ++bin) {
    centroid += std::norm(bins[bin]) * bin;
    weight += std::norm(bins[bin]);
  }
  // Divides bins by bins per hertz and then by the note's pitch, so 1.00 means the fundamental
  // itself.
  std::printf("| %s | %.2f |", name, centroid / weight / binsPerHertz / kHertz);
  for (std::size_t i = 0; i < std::min<std::size_t>(5, peaks.size()); ++i) {
    // Heights are amplitudes, not powers, hence 20 rather than 10: half the strongest height
    // prints as -6 dB.
    std::printf(" %.2f (%.0f dB)", peaks[i].second / binsPerHertz / kHertz,
                20 * std::log10(peaks[i].first / peaks[0].first));
  }
  std::printf(" |\n");
}

}  // namespace
}  // namespace sound

// Writes three Markdown tables to standard output, with the loop comparison after the first. The
// headings here and in `printEffects` must keep as many columns as the rows that the print
// functions write.
int main() {
  using namespace sound;
  printEffects();
  std::printf(
      "\n| music | length | peak dB | level dB | nearest key | strongest pitch classes |\n|---|---|---|---|---|---|\n");
  printKey("Music1", perform(sunlitShallows()));
  printKey("Music2", perform(theCurrent()));
  printKey("Music3", perform(risingTide()));
  std::printf(
      "\n| instrument, on A4 | centroid, in fundamentals | strongest partials, in fundamentals |\n|---|---|---|\n");
  for (const auto& [name, instrument] : std::initializer_list<std::pair<const char*, Instrument>>{
           {"marimba", marimba}, {"harp", harp}, {"flute", flute}, {"kalimba", kalimba}, {"steel pan", steelPan}}) {
    printPartials(name, instrument);
  }
}
