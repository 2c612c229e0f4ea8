/*
 * Stands in for a device's clock, system, canvas and mixer without a screen or a loudspeaker.
 * Pictures and sounds are checked on disk but not decoded, and what is drawn or played is recorded
 * for tests to look at. Sounds end through timed events, so their lengths follow the event clock.
 * Facts about the built assets and the parsed resources are shared by all fakes in the process,
 * behind locks.
 */
#include "support/fake_device.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "base/text.h"

namespace support {
namespace {

namespace fs = std::filesystem;

// The bytes that open and close a JPEG. fakeJpeg writes them and isWholePicture looks for both, so
// the two must agree.
constexpr std::string_view kJpegStart = "\xFF\xD8\xFF";
constexpr std::string_view kJpegEnd = "\xFF\xD9";

platform::DeviceInfo infoOf(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Tall: return {"iPhone", "iPhone OS", false, {640, 1136}, 20};
    case DeviceKind::Phone: return {"iPhone", "iPhone OS", false, {640, 960}, 20};
    case DeviceKind::Tablet: return {"iPad", "iPhone OS", false, {1536, 2048}, 40};
    case DeviceKind::Android: return {"Android", "Android", false, {640, 1080}, 48};
    case DeviceKind::Simulator: break;
  }
  return {"iPhone Simulator", "Linux", true, {640, 1136}, 20};
}

class FakeTexture : public platform::Texture {
 public:
  using Texture::Texture;
  Size size() const override { return {152, 152}; }
};

// The sheets are large, so a PNG is known by its first line.
bool isWholePicture(const fs::path& file) {
  // A PNG's signature has a line feed soon after these bytes, so little is read. A JPEG is read
  // whole, since one cut short lacks its end. A missing file counts as no picture.
  std::string content;
  if (std::getline(std::ifstream(file), content) && content.starts_with("\x89PNG")) return true;
  content = base::readFile(file).value_or("");
  return content.starts_with(kJpegStart) && content.ends_with(kJpegEnd);
}

// The built assets do not change while a process runs, and every game loads the same ones, so what is learnt of one
// is kept; anything else, such as a downloaded picture, is looked at each time.
template <typename Fact>
Fact learnt(const fs::path& file, Fact (*find)(const fs::path&)) {
  static const fs::path kAssets = fs::path(BRAMBLIX_RESOURCE_DIR) / "assets";
  if (!std::string_view(file.native()).starts_with(kAssets.native())) return find(file);
  static std::mutex mutex;
  // There is one map for each type of Fact, not for each function, so two finders that return the
  // same type would share their answers.
  static std::map<fs::path, Fact> known;
  const std::scoped_lock lock(mutex);
  const auto [place, isNew] = known.try_emplace(file);
  if (isNew) place->second = find(file);
  return place->second;
}

std::optional<std::uintmax_t> sizeOf(const fs::path& file) {
  // With an error code file_size does not throw, and a missing file becomes an empty optional.
  std::error_code missing;
  const std::uintmax_t size = fs::file_size(file, missing);
  return missing ? std::nullopt : std::optional(size);
}

}  // namespace

std::tm FakeClock::localTime(Timestamp time) const {
  const std::time_t seconds = platform::toEpoch(time);
  std::tm parts{};
  // Local time is UTC here, so results do not depend on the machine's time zone.
  gmtime_r(&seconds, &parts);
  return parts;
}

// directories_ is built from folder_'s path, so folder_ must be declared before it.
FakeSystem::FakeSystem(DeviceKind kind)
    : device_(infoOf(kind)),
      directories_{BRAMBLIX_RESOURCE_DIR, folder_.path() / "documents", folder_.path() / "temporary"} {
  fs::create_directory(directories_.documents);
  fs::create_directory(directories_.temporary);
}

// No scaling takes place: the content is wrapped in JPEG marks, so that it loads as a whole
// picture afterwards. False if reading or writing fails.
bool FakeSystem::saveSquareJpeg(const fs::path& picture, int /*side*/, const fs::path& target) {
  const auto content = base::readFile(picture);
  return content && base::writeFile(target, fakeJpeg(*content));
}

// Each file is parsed once for all devices in the process. The shared result is const, so no
// device can change what another reads.
std::shared_ptr<const base::Json> FakeSystem::resourceJson(const fs::path& file) {
  static std::mutex mutex;
  static std::map<fs::path, std::shared_ptr<const base::Json>> read;
  const std::scoped_lock lock(mutex);
  auto& json = read[file];
  if (!json) json = platform::System::resourceJson(file);
  return json;
}

void FakeSystem::reportMissing(std::string_view what) {
  if (!tolerateMissing) throw std::logic_error("there is no " + std::string(what));
}

std::string fakeJpeg(std::string_view content) {
  return std::string(kJpegStart).append(content).append(kJpegEnd);
}

void FakeCanvas::clear() {
  triangles.clear();
  batches = 0;
}

std::shared_ptr<platform::Texture> FakeCanvas::loadTexture(const fs::path& file) {
  // Noted before the check, so a file that fails to load is listed too.
  loaded.push_back(file);
  if (!learnt(file, isWholePicture)) return nullptr;
  return std::make_shared<FakeTexture>(++textures_);
}

Size FakeCanvas::measureText(std::string_view line, platform::Font font) {
  // Width goes by characters, not bytes: 10 characters at size 20 measure 90 by 23.4.
  return {0.45F * font.size * static_cast<float>(base::utf8Length(line)), 1.17F * font.size};
}

platform::RenderedText FakeCanvas::renderText(std::string_view line, platform::Font font, float /*pixelsPerPoint*/) {
  return {std::make_shared<FakeTexture>(++textures_), Rect::around({}, measureText(line, font), kTopLeft)};
}

void FakeCanvas::draw(const platform::Texture*, platform::Blend, std::span<const platform::Vertex> vertices,
                      std::span<const int> indices) {
  ++batches;
  // Indices are resolved, so every three entries make a triangle, whichever batch they came from.
  for (const int index : indices) triangles.push_back(vertices[index]);
}

int FakeMixer::timesPlayed(std::string_view name) const {
  return static_cast<int>(std::ranges::count(played, name));
}

bool FakeMixer::isPlaying(std::string_view name) const {
  return std::ranges::count(channels, name, &Channel::sound) > 0;
}

FakeMixer::Handle FakeMixer::loadSound(const fs::path& file) {
  // 16-bit stereo at 44100 frames a second, so the file's size gives its length: 88200 bytes last
  // half a second.
  constexpr std::uintmax_t kBytesPerSecond = 44100 * 2 * 2;
  const auto size = learnt(file, sizeOf);
  if (!size) system_.reportMissing("sound " + file.string());
  // Drops everything up to the first underscore: "Bramblix_ButtonTap" becomes "ButtonTap". Without
  // one, find gives npos, which plus 1 is 0, and the whole stem stays.
  const std::string stem = file.stem();
  loaded_.push_back(
      {stem.substr(stem.find('_') + 1), Duration(1s) * (size ? *size : fs::file_size(file)) / kBytesPerSecond});
  return static_cast<Handle>(loaded_.size()) - 1;
}

void FakeMixer::playOnce(int channel, Handle sound, std::function<void()> onFinished) {
  // This must come first, as it stops the channel and would cancel an ending already set.
  playLooping(channel, sound);
  endAfter(channel, loaded_.at(sound).length, std::move(onFinished));
}

void FakeMixer::playLooping(int channel, Handle sound) {
  stop(channel);
  channels.at(channel).sound = played.emplace_back(loaded_.at(sound).name);
}

void FakeMixer::stop(int channel) {
  // Otherwise the ending of the old sound would cut off the next one on this channel. The old
  // sound's onFinished is not called.
  channels.at(channel).ending.cancel();
  channels.at(channel).sound.clear();
}

void FakeMixer::fadeOut(int channel, Duration time) {
  // The sound counts as playing until the time is up. This replaces any ending set by playOnce,
  // and its callback with it.
  endAfter(channel, time, {});
}

void FakeMixer::endAfter(int channel, Duration time, std::function<void()> onFinished) {
  channels.at(channel).ending.cancel();
  channels.at(channel).ending = events_.after(time, [this, channel, onFinished = std::move(onFinished)] {
    // The channel is freed before the callback runs, so the callback can start another sound on
    // it.
    stop(channel);
    if (onFinished) onFinished();
  });
}

}  // namespace support
