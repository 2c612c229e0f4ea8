#include "engine/assets.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/json.h"

namespace engine {

struct Picture {
  // Of the plain variant. Empty for a picture that was loaded once and for all.
  std::filesystem::path file;
  std::shared_ptr<platform::Texture> texture;
  // The suffix that `texture` was loaded with, also when that failed.
  std::optional<std::string> variant;
  bool drawn = false;
};

namespace {

float numberAt(const base::Json& object, std::string_view key) {
  return static_cast<float>(base::asNumber(base::memberOf(object, key)).value_or(0));
}

// The file holds only the painted part of the layout box.
Frame frameOf(std::shared_ptr<Picture> picture, const base::Json& data) {
  return {.picture = std::move(picture),
          .size = {numberAt(data, "sourceWidth"), numberAt(data, "sourceHeight")},
          .painted = {numberAt(data, "sourceX"), numberAt(data, "sourceY"), numberAt(data, "width"),
                      numberAt(data, "height")}};
}

Frame frameOn(std::shared_ptr<Picture> picture, const base::Json& page, const base::Json& data) {
  const Size pageSize{numberAt(page, "sheetContentWidth"), numberAt(page, "sheetContentHeight")};
  Frame frame = frameOf(std::move(picture), data);
  frame.source = {numberAt(data, "x") / pageSize.width, numberAt(data, "y") / pageSize.height,
                  frame.painted.width / pageSize.width, frame.painted.height / pageSize.height};
  return frame;
}

std::shared_ptr<const base::Json> parsedFile(const std::filesystem::path& file) {
  auto json = base::readJsonFile(file);
  return json ? std::make_shared<const base::Json>(std::move(*json)) : nullptr;
}

// By name, where each frame's data is, counting from 1.
const base::Json::object_t& positionsIn(const base::Json& index) {
  return index.at("frameIndex").get_ref<const base::Json::object_t&>();
}

}  // namespace

Rect paintedArea(const Frame& frame, const Rect& box) {
  if (frame.size.width <= 0 || frame.size.height <= 0) return box;
  const Point stretch{box.width / frame.size.width, box.height / frame.size.height};
  return Transform::of(box.at(kTopLeft), 0, stretch).apply(frame.painted);
}

std::shared_ptr<const base::Json> Assets::readIndex(const std::filesystem::path& file) const {
  auto index = options_.readJson ? options_.readJson(file) : parsedFile(file);
  if (!index || !index->is_object()) throw std::runtime_error("cannot read " + file.string());
  return index;
}

ImageSheet::ImageSheet(const Assets& assets, std::shared_ptr<const base::Json> index,
                       std::vector<std::shared_ptr<Picture>> pages)
    : assets_(assets),
      index_(std::move(index)),
      pages_(std::move(pages)),
      frames_(index_->at("sheet").at("frames").size()) {}

bool ImageSheet::has(std::string_view name) const {
  return positionsIn(*index_).contains(name);
}

const Frame& ImageSheet::frame(std::string_view name) const {
  const auto& positions = positionsIn(*index_);
  if (const auto found = positions.find(name); found != positions.end()) {
    return frameAt(found->first, found->second.get<std::size_t>());
  }
  assets_.reportMissing("frame " + std::string(name));
  const auto first = std::ranges::find_if(positions, [](const auto& entry) { return entry.second == 1; });
  return frameAt(first == positions.end() ? "" : first->first, 1);
}

std::vector<Frame> ImageSheet::framesStartingWith(std::string_view prefix) const {
  std::vector<Frame> frames;
  const auto& positions = positionsIn(*index_);
  for (auto next = positions.lower_bound(prefix); next != positions.end() && next->first.starts_with(prefix); ++next) {
    frames.push_back(frameAt(next->first, next->second.get<std::size_t>()));
  }
  if (frames.empty()) frames.push_back(frame(prefix));
  return frames;
}

const Frame& ImageSheet::frameAt(const std::string& name, std::size_t position) const {
  std::optional<Frame>& frame = frames_.at(position - 1);
  if (!frame) {
    const base::Json& data = index_->at("sheet").at("frames").at(position - 1);
    const auto page = data.at("page").get<std::size_t>() - 1;
    frame = frameOn(pages_.at(page), index_->at("sheet").at("pages").at(page), data);
    frame->name = name;
  }
  return *frame;
}

Assets::Assets(platform::Canvas& canvas, Options options) : canvas_(canvas), options_(std::move(options)) {
  const auto index = readIndex(options_.folder / "images.json");
  for (const auto& [name, data] : index->items()) {
    images_[name] = frameOf(pictureAt(options_.folder / "images" / name), data);
    images_[name].name = name;
  }
}

const ImageSheet& Assets::newImageSheet(std::string_view name) {
  const std::string stem(name.substr(0, name.find('.')));
  auto found = sheets_.find(stem);
  if (found == sheets_.end()) found = sheets_.emplace(stem, readSheet(options_.folder / (stem + ".json"))).first;
  return found->second;
}

ImageSheet Assets::readSheet(const std::filesystem::path& file) {
  auto index = readIndex(file);
  std::vector<std::shared_ptr<Picture>> pages;
  for (const base::Json& page : index->at("sheet").at("pages")) {
    pages.push_back(pictureAt(file.parent_path() / page.at("file").get<std::string>()));
  }
  return {*this, std::move(index), std::move(pages)};
}

Frame Assets::image(std::string_view name) {
  if (const auto found = images_.find(name); found != images_.end()) return found->second;
  reportMissing("image " + std::string(name));
  return {.name = std::string(name)};
}

std::optional<Frame> Assets::pictureFile(const std::filesystem::path& file) const {
  const auto texture = canvas_.loadTexture(file);
  if (!texture) return std::nullopt;
  return Frame{.name = file.filename(),
               .picture = std::make_shared<Picture>(Picture{.texture = texture}),
               .size = texture->size(),
               .painted = Rect::around({}, texture->size(), kTopLeft)};
}

const platform::Texture* Assets::textureOf(const Frame& frame) const {
  if (!frame.picture) return nullptr;
  Picture& picture = *frame.picture;
  picture.drawn = true;
  if (const auto suffix = variantSuffix(); !picture.file.empty() && picture.variant != suffix) {
    const auto& plain = picture.file;
    const auto file = plain.parent_path() / (plain.stem().string() + std::string(suffix) + plain.extension().string());
    picture.variant = suffix;
    picture.texture = canvas_.loadTexture(file);
    if (!picture.texture) reportMissing("file " + file.string());
  }
  return picture.texture.get();
}

void Assets::releaseIdleTextures() {
  for (const auto& [file, picture] : pictures_) {
    if (!std::exchange(picture->drawn, false)) *picture = {.file = file};
  }
}

void Assets::reportMissing(std::string_view what) const {
  if (options_.onMissing) options_.onMissing(what);
}

std::shared_ptr<Picture> Assets::pictureAt(const std::filesystem::path& file) {
  auto& picture = pictures_[file];
  if (!picture) picture = std::make_shared<Picture>(Picture{.file = file});
  return picture;
}

std::string_view Assets::variantSuffix() const {
  const float scale = std::max(canvas_.pixelsPerPoint(), options_.leastScale);
  std::string_view suffix;
  for (const ImageVariant& variant : options_.variants) {
    if (scale >= variant.fromScale) suffix = variant.suffix;
  }
  return suffix;
}

}  // namespace engine
