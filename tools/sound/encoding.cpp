#include "sound/encoding.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include <lame/lame.h>

namespace sound {
namespace {

constexpr int kChannels = 2;
// The coding error jumps where the end meets the start; a high rate keeps that jump below the music.
constexpr int kKilobitsPerSecond = 256;

template <class Integer>
std::string littleEndian(Integer value) {
  std::string bytes;
  for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string chunk(const std::string& name, const std::string& content) {
  return name + littleEndian<uint32_t>(content.size()) + content;
}

int checked(int result) {
  if (result < 0) throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
  return result;
}

// An encoder takes what lies beyond its input for silence, and blurs the ends into a faint click. So it is given this
// many samples of the loop's other end on both sides, which the header then tells the decoder to drop.
constexpr int kOverlap = 1728;

Mono overlapped(const Mono& loop) {
  Mono samples(loop.size() + 2 * kOverlap);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = loop[(loop.size() - kOverlap + i) % loop.size()];
  return samples;
}

uint16_t crc16(std::string_view bytes) {
  uint16_t crc = 0;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? 0xA001 : 0);
  }
  return crc;
}

// The header holds the samples to drop at either end as two numbers of 12 bits, and closes with its checksum.
void setTrim(std::string& mp3, int start, int end) {
  const std::size_t header = mp3.find("LAME");
  const std::size_t trim = header + 21;
  const std::size_t checksum = header + 34;
  mp3.at(trim) = static_cast<char>(start >> 4);
  mp3.at(trim + 1) = static_cast<char>(start << 4 | end >> 8);
  mp3.at(trim + 2) = static_cast<char>(end);
  const uint16_t crc = crc16(std::string_view(mp3).substr(0, checksum));
  mp3.at(checksum) = static_cast<char>(crc >> 8);
  mp3.at(checksum + 1) = static_cast<char>(crc);
}

}  // namespace

std::string encodeWav(const Stereo& sound) {
  constexpr int kPcm = 1;
  constexpr int kFrameBytes = kChannels * sizeof(int16_t);
  const std::string format = littleEndian<uint16_t>(kPcm) + littleEndian<uint16_t>(kChannels) +
                             littleEndian<uint32_t>(kSampleRate) + littleEndian<uint32_t>(kSampleRate * kFrameBytes) +
                             littleEndian<uint16_t>(kFrameBytes) + littleEndian<uint16_t>(16);
  std::string samples;
  for (std::size_t i = 0; i < sound.size(); ++i) {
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

  const Mono left = overlapped(loop.left);
  const Mono right = overlapped(loop.right);
  // The most that the encoder's documentation says it can write.
  std::vector<unsigned char> bytes(left.size() * 5 / 4 + 7200);
  int size = checked(
      lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(), left.size(), bytes.data(), bytes.size()));
  size += checked(lame_encode_flush(lame.get(), bytes.data() + size, bytes.size() - size));
  // The first frame was left blank for the header, which only now knows the delay and the padding.
  lame_get_lametag_frame(lame.get(), bytes.data(), size);
  std::string mp3(bytes.begin(), bytes.begin() + size);
  setTrim(mp3, lame_get_encoder_delay(lame.get()) + kOverlap, lame_get_encoder_padding(lame.get()) + kOverlap);
  return mp3;
}

}  // namespace sound
