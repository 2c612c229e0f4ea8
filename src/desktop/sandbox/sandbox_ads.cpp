/*
 * Plays an ad network with two pictures from the game's own assets. Each ad is a SandboxAd that is
 * given a factory for its view, so the full-screen and banner kinds share their loading, showing
 * and hiding. Events reach the listener through the stage's scheduler, never straight from load()
 * or from a button.
 */
#include "desktop/sandbox/sandbox_ads.h"

namespace desktop {
namespace {

using platform::AdEvent;
using Listener = std::function<void(AdEvent)>;

constexpr Duration kLoadingTime = 200ms;

// The picture, as large as fits, on a ground that takes every touch. Gives the picture's place.
Rect addPoster(engine::Group& parent, std::string_view picture, Rect area) {
  parent.add<engine::Rectangle>(area, kDeepWater).swallowTouches();
  auto& image = parent.add<engine::Image>(parent.stage().assets().image(picture));
  image.position = area.center();
  // The smaller ratio fits both ways and keeps the proportions: a picture of 640 x 200 in an area
  // of 320 x 50 gets min(0.5, 0.25), and so covers 160 x 50.
  image.setScale(std::min(area.width / image.size.width, area.height / image.size.height));
  return image.bounds();
}

class FullscreenView : public Modal {
 public:
  FullscreenView(engine::Group& parent, std::function<void()> onClosed)
      : Modal(parent), onClosed_(std::move(onClosed)) {
    const Rect poster = addPoster(*this, "ad/fullscreen.png", stage().screen());
    // Placed from the poster's corner, 8 inside it, and not from the screen's, so that it lies on
    // the picture even where bands are left around it.
    add<Button>({.label = "Close",
                 .area = Rect::around(poster.grownBy(-8).at(kTopRight), {68, Button::kHeight}, kTopRight),
                 .enamel = kRed,
                 .onPress = [this] { close(); }});
  }

  void press(Key key) override {
    if (key.code == SDLK_ESCAPE || key.code == SDLK_RETURN) close();
  }

 private:
  void close() {
    remove();
    onClosed_();
  }

  std::function<void()> onClosed_;
};

class SandboxAd : public platform::Ad {
 public:
  using ViewFactory = std::function<engine::Node&(const std::function<void()>& onClosed)>;

  SandboxAd(engine::Scheduler& scheduler, ViewFactory makeView, Listener listener)
      : scope_(scheduler), makeView_(std::move(makeView)), listener_(std::move(listener)) {}
  // The view goes with the ad, since the callback that the view was given points back to the ad.
  ~SandboxAd() override { SandboxAd::hide(); }
  SandboxAd(const SandboxAd&) = delete;
  SandboxAd& operator=(const SandboxAd&) = delete;

  void load() override { tell(AdEvent::Received, kLoadingTime); }

  void show() override {
    // While there is a view, another call adds no second one.
    if (!view_) view_ = makeView_([this] { tell(AdEvent::Closed, 0ms); });
  }

  void hide() override {
    if (view_) view_->remove();
  }

 private:
  // The timer has its own copy of the listener, which may destroy the ad.
  void tell(AdEvent event, Duration delay) {
    if (listener_) scope_.after(delay, [listener = listener_, event] { listener(event); });
  }

  engine::Scope scope_;
  ViewFactory makeView_;
  Listener listener_;
  engine::Ref<engine::Node> view_;
};

}  // namespace

std::unique_ptr<platform::Ad> SandboxAds::createFullscreen(Listener listener) {
  const auto makeView = [this](const std::function<void()>& onClosed) -> engine::Node& {
    return overlay_.layer(Overlay::Layer::Ads).add<FullscreenView>(onClosed);
  };
  return std::make_unique<SandboxAd>(overlay_.stage().scheduler(), makeView, std::move(listener));
}

std::unique_ptr<platform::Ad> SandboxAds::createBanner(Rect frame, Listener listener) {
  // A banner has nothing to close it with, so its listener hears of Received alone.
  const auto makeView = [this, frame](const std::function<void()>& /*onClosed*/) -> engine::Node& {
    auto& banner = overlay_.layer(Overlay::Layer::Ads).add<engine::Group>();
    banner.toBack();
    addPoster(banner, "ad/banner.png", frame);
    return banner;
  };
  return std::make_unique<SandboxAd>(overlay_.stage().scheduler(), makeView, std::move(listener));
}

}  // namespace desktop
