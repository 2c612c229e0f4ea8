#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "engine/types.h"

namespace engine {

class Assets;
struct Picture;

// Something to draw: a rectangle of a sheet's page, or a whole picture file.
struct Frame {
  std::string name;
  std::shared_ptr<Picture> picture;
  // As shares of the picture's size.
  Rect source{0, 0, 1, 1};
  // The layout box, and the painted area from its top left. Shadows and glows hang over the box.
  Size size;
  Rect painted;
};

// Where the frame paints when its box is laid out on `box`.
Rect paintedArea(const Frame& frame, const Rect& box);

class ImageSheet {
 public:
  // A name that the sheet lacks gives its first frame.
  const Frame& frame(std::string_view name) const;

  // In order, and never empty: a prefix that matches nothing gives the first frame.
  std::vector<Frame> framesStartingWith(std::string_view prefix) const;

  bool has(std::string_view name) const;

 private:
  friend class Assets;
  ImageSheet(const Assets& assets, std::shared_ptr<const base::Json> index,
             std::vector<std::shared_ptr<Picture>> pages);

  // At its place in the frame data, counting from 1.
  const Frame& frameAt(const std::string& name, std::size_t position) const;

  const Assets& assets_;
  std::shared_ptr<const base::Json> index_;
  std::vector<std::shared_ptr<Picture>> pages_;
  // Each is made when it is first asked for, since a run draws few of them.
  mutable std::vector<std::optional<Frame>> frames_;
};

// Files with the suffix stand in for the plain ones from this many pixels a point.
struct ImageVariant {
  std::string suffix;
  float fromScale = 1;
};

// The game's pictures. A texture is loaded when it is first drawn, in the variant that suits the screen.
class Assets {
 public:
  struct Options {
    std::filesystem::path folder;
    // Sharpest last.
    std::vector<ImageVariant> variants;
    // Variants are chosen for at least this many pixels a point, however small the window.
    float leastScale = 1;
    std::function<void(std::string_view)> onMissing;
    // Gives the frame data in a file, or null; without it the file is read each time.
    std::function<std::shared_ptr<const base::Json>(const std::filesystem::path&)> readJson;
  };

  Assets(platform::Canvas& canvas, Options options);
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // Reads the frame data the first time. A name with a dot stands for the part before it.
  const ImageSheet& newImageSheet(std::string_view name);

  // A loose image, by its name within the image folder. One that does not exist draws nothing.
  Frame image(std::string_view name);

  // Any picture file, loaded now and one point to the pixel; nothing when it does not decode.
  std::optional<Frame> pictureFile(const std::filesystem::path& file) const;

  // Null when the file cannot be loaded.
  const platform::Texture* textureOf(const Frame& frame) const;

  // Frees the textures that were not drawn since the last call.
  void releaseIdleTextures();

  void reportMissing(std::string_view what) const;

 private:
  std::shared_ptr<const base::Json> readIndex(const std::filesystem::path& file) const;
  ImageSheet readSheet(const std::filesystem::path& file);
  std::shared_ptr<Picture> pictureAt(const std::filesystem::path& file);
  std::string_view variantSuffix() const;

  platform::Canvas& canvas_;
  Options options_;
  std::map<std::string, Frame, std::less<>> images_;
  std::map<std::string, ImageSheet, std::less<>> sheets_;
  std::map<std::filesystem::path, std::shared_ptr<Picture>> pictures_;
};

}  // namespace engine
