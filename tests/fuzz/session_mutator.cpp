// The session targets' mutations, which libFuzzer calls in place of its own: an input of theirs is lines of requests
// and replies, and changed byte by byte, hardly any would stay JSON. The decoder targets leave libFuzzer its own,
// guided by the comparisons that their decoders make.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/mutator.h"

namespace {

std::string textOf(const std::uint8_t* data, std::size_t size) {
  return {data, data + size};
}

std::size_t copyTo(std::uint8_t* data, std::size_t room, const std::string& text) {
  return text.copy(reinterpret_cast<char*>(data), room);
}

}  // namespace

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
  fuzz::Mutator mutator(seed);
  if (mutator.below(4) == 0) return LLVMFuzzerMutate(data, size, room);
  return copyTo(data, room, mutator.mutate(textOf(data, size)));
}

std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* first, std::size_t firstSize, const std::uint8_t* second,
                                      std::size_t secondSize, std::uint8_t* data, std::size_t room, unsigned seed) {
  fuzz::Mutator mutator(seed);
  return copyTo(data, room, mutator.mutate(mutator.cross(textOf(first, firstSize), textOf(second, secondSize))));
}
}
