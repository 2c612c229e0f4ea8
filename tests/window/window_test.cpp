#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "base/files.h"
#include "core/device.h"
#include "desktop/desktop.h"
#include "desktop/drawing.h"
#include "desktop/event_loop.h"
#include "virtual_display.h"

namespace desktop {
namespace {

// Paints a backdrop with a gradient and three bubbles that rise over it.
struct RisingBubbles : platform::Application {
  void advance(Duration) override {}
  void draw() override { paint(*canvas); }
  void onTouch(const Touch&) override {}
  void onWheel(Point, float) override {}
  void onSuspend() override {}
  void onResume() override {}
  void onOpen(const std::string&) override {}
  void onNotification(const std::optional<std::string>&) override {}
  bool onBackKey() override { return false; }

  void paint(platform::Canvas& on) const { drawing::paintRisingBubbles(on, screen, bubble.get(), rise); }

  platform::Canvas* canvas = nullptr;
  Rect screen;
  std::shared_ptr<platform::Texture> bubble;
  float rise = 0;
};

// The driver may round a shade the other way where it draws within a clip.
bool alike(const std::vector<std::uint32_t>& shown, const std::vector<std::uint32_t>& wanted) {
  return std::ranges::equal(shown, wanted, [](std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
      if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1) return false;
    }
    return true;
  });
}

using Way = Presenter::Way;

struct Presenting {
  bool overEgl = false;
  Way way = Way::Swap;
  // Mesa's simpler software rasteriser in place of the machine's driver, which may meet an edge through the centre of a
  // pixel the other way on a texture.
  bool bySoftpipe = false;
};

// The real window on a display server, with the driver of OpenGL that the machine has. Over EGL, SDL draws in it
// through EGL in place of GLX, as it does on other display servers.
struct OnADisplay : testing::Test {
  explicit OnADisplay(Presenting presenting = {}) : desktop(options(presenting)) {}

  Options options(Presenting presenting) const {
    static const char* const machinesDriver = std::getenv("GALLIUM_DRIVER");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv("SDL_VIDEO_X11_FORCE_EGL", presenting.overEgl ? "1" : "0", 1);
    ::setenv("SDL_AUDIODRIVER", "none-such", 1);
    if (presenting.bySoftpipe) {
      ::setenv("GALLIUM_DRIVER", "softpipe", 1);
    } else if (machinesDriver) {
      ::setenv("GALLIUM_DRIVER", machinesDriver, 1);
    } else {
      ::unsetenv("GALLIUM_DRIVER");
    }
    return {.config = core::defaultConfig(core::Edition::Paid),
            .device = deviceModels().at("android"),
            .dataDirectory = folder.path()};
  }

  void SetUp() override {
    app.canvas = &desktop.canvas;
    // All of it on the display, where it can be read.
    SDL_SetWindowPosition(&window(), 0, 0);
    resize(840, 1080);
    const auto file = folder.path() / "bubble.png";
    drawing::saveOrange(file);
    app.bubble = desktop.windowCanvas.loadTexture(file);
    app.screen = core::Device(desktop.system.device()).screen();
  }

  SDL_Window& window() { return *SDL_RenderGetWindow(&desktop.window.renderer()); }

  void resize(int width, int height) {
    SDL_SetWindowSize(&window(), width, height);
    loop.step();
  }

  // Until the frame shown is the one that the window keeps, and nothing is drawn afresh.
  void settle() {
    for (int frame = 0; frame < 4; ++frame) loop.step();
  }

  // As the window shows it when it is drawn whole.
  std::vector<std::uint32_t> drawnWhole(float rise) {
    app.rise = rise;
    desktop.presenter.beginFrame();
    app.paint(desktop.windowCanvas);
    desktop.presenter.endFrame();
    return shownPixels(window());
  }

  // The share of the screen that a frame draws afresh where the window keeps the last frame; on a swap, all of it.
  float redrawn(float kept) const { return desktop.presenter.way() == Way::Swap ? 1 : kept; }

  VirtualDisplay display;
  base::TemporaryFolder folder;
  Desktop desktop;
  RisingBubbles app;
  EventLoop loop{desktop, app};
};

struct OverEgl : OnADisplay {
  OverEgl() : OnADisplay({.overEgl = true}) {}
};

// Only GLX can show a part of the window's frame buffer alone; elsewhere the kept frame is a picture of the window.
TEST_F(OnADisplay, PresentsInTheBestWayThatTheDriverOffers) {
  EXPECT_EQ(desktop.presenter.way(), Way::BufferParts);
}

TEST_F(OverEgl, PresentsInTheBestWayThatTheDriverOffers) {
  EXPECT_EQ(desktop.presenter.way(), Way::KeptTexture);
  EXPECT_FALSE(desktop.presenter.chooseWay(Way::BufferParts));
}

void PrintTo(const Presenting& presenting, std::ostream* out) {
  *out << (presenting.overEgl ? "over EGL, way " : "over GLX, way ") << static_cast<int>(presenting.way)
       << (presenting.bySoftpipe ? ", by softpipe" : "");
}

// Each way of presenting on each interface to OpenGL.
struct InEachWay : OnADisplay, testing::WithParamInterface<Presenting> {
  InEachWay() : OnADisplay(GetParam()) {}

  void SetUp() override {
    OnADisplay::SetUp();
    ASSERT_TRUE(desktop.presenter.chooseWay(GetParam().way));
  }
};

// Still, then rising, then still again.
TEST_P(InEachWay, AFrameRedrawnInPatchesIsTheFrameDrawnWhole) {
  const std::vector<float> rises{0, 0, 0, 1.5F, 3.25F, 3.25F, 0};
  std::vector<std::vector<std::uint32_t>> wanted;
  for (const float rise : rises) wanted.push_back(drawnWhole(rise));
  ASSERT_NE(wanted[2], wanted[3]);

  std::vector<float> shares;
  for (std::size_t frame = 0; frame < rises.size(); ++frame) {
    app.rise = rises[frame];
    loop.step();
    shares.push_back(desktop.canvas.redrawnShare());
    EXPECT_TRUE(alike(shownPixels(window()), wanted[frame])) << "frame " << frame;
  }
  // Drawn whole until the frames calm, then in patches, then not at all.
  EXPECT_EQ(shares[1], 1);
  EXPECT_GT(shares[3], 0);
  EXPECT_LE(shares[3], redrawn(0.1F));
  EXPECT_EQ(shares[5], redrawn(0));
  // A compositor that took the window's unused byte as its opacity would show the frame blotched.
  EXPECT_EQ(translucentPixels(window()), 0);
}

TEST_P(InEachWay, AWindowUncoveredShowsAllOfItsFrameAgain) {
  const auto wanted = drawnWhole(0);
  settle();
  ASSERT_TRUE(alike(shownPixels(window()), wanted));
  ASSERT_EQ(desktop.canvas.redrawnShare(), redrawn(0));

  coverAWhile(window(), {100, 200, 300, 300});
  ASSERT_FALSE(alike(shownPixels(window()), wanted));
  loop.step();
  EXPECT_EQ(desktop.canvas.redrawnShare(), redrawn(0));
  EXPECT_TRUE(alike(shownPixels(window()), wanted));
}

// Sizes that letter-box the screen on either side, smaller and larger than the last. The window's frame buffer may keep
// its old size until the buffers are swapped, and show the frame elsewhere on the window, or fail on parts outside it.
TEST_P(InEachWay, AResizedWindowShowsItsWholeFrameFromTheFirst) {
  for (const auto& [width, height] : {std::pair{900, 900}, {600, 1250}, {1000, 700}, {721, 1283}}) {
    resize(width, height);
    const auto still = drawnWhole(0);
    const auto risen = drawnWhole(2);
    app.rise = 0;
    resize(840, 1080);
    settle();
    ASSERT_EQ(desktop.canvas.redrawnShare(), redrawn(0));

    resize(width, height);
    EXPECT_TRUE(alike(shownPixels(window()), still)) << width << " x " << height;
    app.rise = 2;
    loop.step();
    EXPECT_LE(desktop.canvas.redrawnShare(), redrawn(0.1F));
    EXPECT_TRUE(alike(shownPixels(window()), risen)) << width << " x " << height;
  }
}

// The frame buffer takes on the window's size when it is first drawn on after a swap, which may be before SDL hears of
// a new one.
TEST_P(InEachWay, AWindowResizedBeforeItHearsOfItShowsAllOfItsFrameOnceItHas) {
  resize(700, 900);
  const auto wanted = drawnWhole(0);
  resize(840, 1080);
  settle();
  drawnWhole(0);

  resizeUnheard(window(), 700, 900);
  desktop.draw(app);
  loop.step();
  EXPECT_TRUE(alike(shownPixels(window()), wanted));
}

// A window manager may size the window and size it back at once, as when a snap is undone, and the frame buffer takes
// on the size that the window has where it is first drawn on after a swap: here, neither the size at the frame's start
// nor that at its end. The display server refuses a part outside it, and one inside it would land elsewhere.
TEST_P(InEachWay, AWindowSizedAndSizedBackWithinAFrameShowsItsFrame) {
  const auto wanted = drawnWhole(0);
  settle();
  for (const auto& [width, height] : {std::pair{420, 540}, {900, 1200}}) {
    drawnWhole(0);
    desktop.presenter.beginFrame();
    app.draw();
    desktop.canvas.endFrame();
    resizeUnheard(window(), width, height);
    SDL_RenderFlush(&desktop.window.renderer());
    resizeUnheard(window(), 840, 1080);
    desktop.presenter.endFrame();
    settle();
    EXPECT_TRUE(alike(shownPixels(window()), wanted)) << width << " x " << height;
  }
}

std::string nameOf(const testing::TestParamInfo<Presenting>& presenting) {
  const char* ways[] = {"Swapped", "InBufferParts", "OnAKeptTexture"};
  return std::string(presenting.param.overEgl ? "OverEgl" : "OverGlx") + ways[static_cast<int>(presenting.param.way)] +
         (presenting.param.bySoftpipe ? "BySoftpipe" : "");
}

INSTANTIATE_TEST_SUITE_P(Window, InEachWay,
                         testing::Values(Presenting{.way = Way::BufferParts}, Presenting{.way = Way::KeptTexture},
                                         Presenting{.way = Way::Swap},
                                         Presenting{.overEgl = true, .way = Way::KeptTexture},
                                         Presenting{.overEgl = true, .way = Way::Swap},
                                         Presenting{.way = Way::KeptTexture, .bySoftpipe = true}),
                         nameOf);

}  // namespace
}  // namespace desktop
