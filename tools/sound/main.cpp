// Synthesises every sound of the game into the folder that it is given.

#include <array>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

#include "sound/effects.h"
#include "sound/encoding.h"
#include "sound/music.h"

namespace sound {
namespace {

void save(const std::filesystem::path& folder, const std::string& name, const std::string& content) {
  const std::filesystem::path path = folder / ("Bramblix_" + name);
  std::ofstream file(path, std::ios::binary);
  file << content << std::flush;
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

void makeSounds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::array music = {std::async(std::launch::async, perform, sunlitShallows()),
                      std::async(std::launch::async, perform, theCurrent()),
                      std::async(std::launch::async, perform, risingTide())};
  for (const auto& effects : {boardEffects(), menuEffects()}) {
    for (const Effect& effect : effects) save(folder, std::string(effect.name) + ".wav", encodeWav(mastered(effect)));
  }
  // One after the other, because encoders share tables that each fills as it starts.
  for (std::size_t i = 0; i < music.size(); ++i) {
    save(folder, "Music" + std::to_string(i + 1) + ".mp3", encodeMp3(music[i].get()));
  }
}

}  // namespace
}  // namespace sound

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-sounds FOLDER\n";
    return 2;
  }
  try {
    sound::makeSounds(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "make-sounds: " << error.what() << '\n';
    return 1;
  }
}
