#include "sound/encoding.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace sound {
namespace {

constexpr int kChannels = 2;
constexpr int kKilobitsPerSecond = 160;

template <typename Integer>
std::string littleEndian(Integer value) {
  std::string bytes;
  for (size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string chunk(const std::string& name, const std::string& content) {
  return name + littleEndian<uint32_t>(content.size()) + content;
}

int checked(int result) {
  if (result < 0) throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
  return result;
}

}  // namespace

std::string encodeWav(const Stereo& sound) {
  constexpr int kPcm = 1;
  constexpr int kFrameBytes = kChannels * sizeof(int16_t);
  const std::string format = littleEndian<uint16_t>(kPcm) + littleEndian<uint16_t>(kChannels) +
                             littleEndian<uint32_t>(kSampleRate) + littleEndian<uint32_t>(kSampleRate * kFrameBytes) +
                             littleEndian<uint16_t>(kFrameBytes) + littleEndian<uint16_t>(16);
  std::string samples;
  for (size_t i = 0; i < sound.size(); ++i) {
    for (const float sample : {sound.left[i], sound.right[i]}) {
      samples += littleEndian<int16_t>(std::lround(sample * INT16_MAX));
    }
  }
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

std::string encodeMp3(const Stereo& loop) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_num_channels(lame.get(), kChannels);
  lame_set_brate(lame.get(), kKilobitsPerSecond);
  lame_set_quality(lame.get(), 5);
  checked(lame_init_params(lame.get()));

  // The most that the encoder's documentation says it can write.
  std::vector<unsigned char> bytes(loop.size() * 5 / 4 + 7200);
  int size = checked(lame_encode_buffer_ieee_float(lame.get(), loop.left.data(), loop.right.data(), loop.size(),
                                                   bytes.data(), bytes.size()));
  size += checked(lame_encode_flush(lame.get(), bytes.data() + size, bytes.size() - size));
  // The first frame was left blank for the header, which only now knows the delay and the padding.
  lame_get_lametag_frame(lame.get(), bytes.data(), size);
  return {bytes.begin(), bytes.begin() + size};
}

}  // namespace sound
