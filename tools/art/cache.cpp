/*
 * Keeps made results on disk, each in a file named by the SHA-1 of its recipe and of the maker's
 * version, so a new librsvg misses all older entries.
 */
#include "art/cache.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace art {
namespace {

// Raise the number when the tool makes something new of the same recipe.
constexpr const char* kMaker = "1 " LIBRSVG_VERSION;

std::string digest(const std::string& text) {
  const std::unique_ptr<gchar, decltype(&g_free)> hex(
      g_compute_checksum_for_string(G_CHECKSUM_SHA1, text.data(), std::ssize(text)), g_free);
  return hex.get();
}

}  // namespace

void writeFile(const std::filesystem::path& path, std::string_view content) {
  std::filesystem::create_directories(path.parent_path());
  if (!g_file_set_contents_full(path.c_str(), content.data(), std::ssize(content), G_FILE_SET_CONTENTS_CONSISTENT, 0644,
                                nullptr)) {
    throw std::runtime_error("cannot write " + path.string());
  }
}

std::string Cache::fetch(const std::string& recipe, const std::function<std::string()>& make) const {
  const auto path = folder_ / digest(kMaker + recipe);
  // Streaming no characters at all sets the fail bit, so an empty file counts as missing, just as
  // an absent one does, and is made again. If make throws, nothing is filed.
  if (std::ostringstream kept; kept << std::ifstream(path, std::ios::binary).rdbuf()) return std::move(kept).str();
  std::string made = make();
  writeFile(path, made);
  return made;
}

}  // namespace art
