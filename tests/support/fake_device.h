#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/scheduler.h"
#include "platform/canvas.h"
#include "platform/mixer.h"
#include "platform/system.h"

namespace support {

enum class DeviceKind { Tall, Phone, Tablet, Android, Simulator };

class FakeClock : public platform::Clock {
 public:
  // 5 March 2025, 14:22 UTC.
  Duration sinceEpoch = 1'741'184'520s;

  Timestamp now() const override { return Timestamp(std::chrono::floor<std::chrono::seconds>(sinceEpoch)); }
  std::tm localTime(Timestamp time) const override;
};

class FakeSystem : public platform::System {
 public:
  explicit FakeSystem(DeviceKind kind);

  std::optional<platform::StatusBar> statusBar;
  std::vector<std::string> openedUrls;
  std::vector<platform::StoreListing> ratePopups;
  std::vector<platform::StoreListing> storePopups;
  bool exitRequested = false;

  // Asking for what does not exist throws, and so fails the test, unless this is set.
  bool tolerateMissing = false;

  const platform::DeviceInfo& device() const override { return device_; }
  const platform::Directories& directories() const override { return directories_; }
  void setStatusBar(platform::StatusBar style) override { statusBar = style; }
  void openURL(const std::string& url) override { openedUrls.push_back(url); }
  void showRatePopup(const platform::StoreListing& app) override { ratePopups.push_back(app); }
  void showStorePopup(const platform::StoreListing& app) override { storePopups.push_back(app); }
  bool saveSquareJpeg(const std::filesystem::path& picture, int side, const std::filesystem::path& target) override;
  void requestExit() override { exitRequested = true; }
  void reportMissing(std::string_view what) override;

  // Read once in a process, since every device has the same resources.
  std::shared_ptr<const base::Json> resourceJson(const std::filesystem::path& file) override;

 private:
  base::TemporaryFolder folder_;
  platform::DeviceInfo device_;
  platform::Directories directories_;
};

// Content that FakeCanvas and the server both take for a whole JPEG.
std::string fakeJpeg(std::string_view content);

// Draws nothing, and keeps what it was asked to draw. Every character is 0.45 of the font's size wide.
class FakeCanvas : public platform::Canvas {
 public:
  float scale = 2;
  std::vector<std::filesystem::path> loaded;

  // Since the last clear.
  std::vector<platform::Vertex> triangles;
  int batches = 0;
  void clear();

  float pixelsPerPoint() const override { return scale; }
  std::shared_ptr<platform::Texture> loadTexture(const std::filesystem::path& file) override;
  Size measureText(std::string_view line, platform::Font font) override;
  platform::RenderedText renderText(std::string_view line, platform::Font font, float pixelsPerPoint) override;
  void draw(const platform::Texture* texture, platform::Blend blend, std::span<const platform::Vertex> vertices,
            std::span<const int> indices) override;

 private:
  std::uint64_t textures_ = 0;
};

// Sounds last as long as their files do, and go by their short names: "ButtonTap", "Music2".
class FakeMixer : public platform::Mixer {
 public:
  FakeMixer(engine::Scope& events, platform::System& system) : events_(events), system_(system) {}

  struct Channel {
    // Empty while it is silent.
    std::string sound;
    float volume = 1;
    engine::Timer ending;
  };

  std::array<Channel, kChannels + 1> channels;
  std::vector<std::string> played;

  int timesPlayed(std::string_view name) const;
  bool isPlaying(std::string_view name) const;

  void preferAmbientMix() override {}
  Handle loadSound(const std::filesystem::path& file) override;
  Handle loadStream(const std::filesystem::path& file) override { return loadSound(file); }
  void playOnce(int channel, Handle sound, std::function<void()> onFinished) override;
  void playLooping(int channel, Handle sound) override;
  void stop(int channel) override;
  void fadeOut(int channel, Duration time) override;
  void setVolume(int channel, float volume) override { channels.at(channel).volume = volume; }

 private:
  struct Loaded {
    std::string name;
    Duration length;
  };

  void endAfter(int channel, Duration time, std::function<void()> onFinished);

  engine::Scope& events_;
  platform::System& system_;
  std::vector<Loaded> loaded_;
};

}  // namespace support
