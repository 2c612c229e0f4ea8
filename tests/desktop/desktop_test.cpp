/*
 * Runs the real SDL desktop, with its window, canvases, overlay, notifications and mixer, on SDL's
 * dummy video driver. Input is pushed into SDL's own queue and handled by one step of the event
 * loop, which passes on to a recording app what the overlay does not keep. The tests then compare
 * the app's record, or pixels read back from the renderer. The loop follows the real clock, while
 * the overlay's animations are moved on by hand through its stage.
 */
#include "desktop/desktop.h"

#include <algorithm>
#include <functional>
#include <thread>
#include <utility>

#include <gmock/gmock.h>

#include "base/files.h"
#include "core/device.h"
#include "desktop/event_loop.h"
#include "desktop/sdl.h"
#include "drawing.h"

namespace desktop {
namespace {

using std::chrono::steady_clock;
using testing::ElementsAre;

struct RecordingApp : platform::Application {
  void advance(Duration elapsed) override {
    longestStep = std::max(longestStep, elapsed);
    // The function is taken out before it is called, so it runs in one step only, and it may set
    // the next one itself.
    if (const auto once = std::exchange(nextStep, {})) once();
  }
  void draw() override { ++frames; }
  void onTouch(const Touch& touch) override { touches.push_back(touch); }
  void onWheel(Point, float distance) override { events.emplace_back(distance > 0 ? "down" : "up"); }
  void onSuspend() override { events.emplace_back("suspend"); }
  void onResume() override { events.emplace_back("resume"); }
  void onOpen(const std::string&) override {}
  void onNotification(const std::optional<std::string>&) override { events.emplace_back("notification"); }
  bool onBackKey() override {
    events.emplace_back("back");
    return true;
  }

  // What a timer does in the next step.
  std::function<void()> nextStep;
  Duration longestStep{};
  int frames = 0;
  std::vector<Touch> touches;
  std::vector<std::string> events;
};

// The real platform, without a display or a sound device.
struct Headless : testing::Test {
  // SDL reads these variables when its video and audio start, so they must be set before `Desktop`
  // is built. Calling this from that member's initialiser ensures it. No driver has the audio
  // name, so opening a sound device fails.
  Options options() const {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "none-such", 1);
    return {.config = core::defaultConfig(core::Edition::Paid),
            .device = deviceModels().at("android"),
            .dataDirectory = folder.path()};
  }

  void send(SDL_Event event) {
    // SDL copies the event into its queue, so a local one will do. The step that follows takes it
    // out again.
    SDL_PushEvent(&event);
    loop.step();
  }

  void sendWindow(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
  void sendMouse(Uint32 type, int x, int y) {
    send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  void sendEscape() { send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}}); }
  // SDL counts scrolling towards the user as negative, so the app records this as "down".
  void sendWheel() { send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1, .mouseX = 50, .mouseY = 50}}); }

  void resize(int width, int height) {
    SDL_SetWindowSize(SDL_RenderGetWindow(&desktop.window.renderer()), width, height);
    // The step lets the loop take in the new size before a test sends input or draws.
    loop.step();
  }

  std::vector<Uint32> windowPixels() {
    int width = 0;
    int height = 0;
    // Asks for the size in pixels, which can differ from the window's size. The rows are packed, 4
    // bytes a pixel, and each pixel reads as 0xAARRGGBB.
    SDL_GetRendererOutputSize(&desktop.window.renderer(), &width, &height);
    std::vector<Uint32> pixels(static_cast<std::size_t>(width * height));
    SDL_RenderReadPixels(&desktop.window.renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    return pixels;
  }

  std::shared_ptr<platform::Texture> loadOrange(const std::string& name) {
    const auto file = folder.path() / name;
    drawing::saveOrange(file);
    return desktop.windowCanvas.loadTexture(file);
  }

  // The order matters: the options of `desktop` need the folder, and `loop` is built on `desktop`
  // and `app`. Destruction runs the other way, so the loop goes before what it uses.
  base::TemporaryFolder folder;
  Desktop desktop{options()};
  RecordingApp app;
  EventLoop loop{desktop, app};
};

TEST_F(Headless, ATouchLandsWhereThePointIsDrawn) {
  // Two pixels a point, and a bar of 100 on either side. The screen begins 30 points above the content.
  resize(840, 1080);
  // At x = 50 the pointer is on the left bar, and neither the press nor the release reaches the
  // app.
  sendMouse(SDL_MOUSEBUTTONDOWN, 50, 500);
  sendMouse(SDL_MOUSEBUTTONUP, 50, 500);
  EXPECT_TRUE(app.touches.empty());
  // Across, (120 - 100) / 2 = 10; down, 100 / 2 - 30 = 20.
  sendMouse(SDL_MOUSEBUTTONDOWN, 120, 100);
  ASSERT_EQ(app.touches.size(), 1U);
  EXPECT_EQ(app.touches[0].position, (Point{10, 20}));

  desktop.presenter.beginFrame();
  // The same mapping backwards puts these corners at pixels (120, 100), (160, 100) and (120, 140).
  // One pixel inside the first corner must be white; two pixels beyond the left or the top edge
  // must not be.
  const platform::Vertex corners[] = {{{10, 20}, kWhite}, {{30, 20}, kWhite}, {{10, 40}, kWhite}};
  desktop.windowCanvas.draw(nullptr, platform::Blend::Normal, corners, std::array{0, 1, 2});
  const auto isLit = [&](SDL_Rect pixel) {
    Uint32 color = 0;
    SDL_RenderReadPixels(&desktop.window.renderer(), &pixel, SDL_PIXELFORMAT_ARGB8888, &color, 4);
    return color == 0xFFFFFFFF;
  };
  EXPECT_TRUE(isLit({121, 101, 1, 1}));
  EXPECT_FALSE(isLit({118, 101, 1, 1}) || isLit({121, 98, 1, 1}));
}

TEST_F(Headless, SoftLightLooksAsIfItWereDrawnStraightOn) {
  resize(840, 1080);
  const auto texture = loadOrange("light.png");
  ASSERT_TRUE(texture);

  const auto fill = [&](Rect area, const platform::Texture* picture, platform::Blend blend) {
    std::vector<platform::Vertex> corners;
    std::vector<int> indices;
    drawing::addQuad(area, corners, indices);
    desktop.windowCanvas.draw(picture, blend, corners, indices);
  };
  const auto showLight = [&](Rect lit, bool soft) {
    // Draws one additive square, either straight to the window or through the soft layer. The two
    // ways should give the same colours.
    desktop.presenter.beginFrame();
    if (soft) desktop.windowCanvas.beginSoftLayer();
    fill(lit, texture.get(), platform::Blend::Additive);
    if (soft) desktop.windowCanvas.endSoftLayer();
  };
  const auto colourAt = [&](Point point) {
    const Point pixel = desktop.window.viewport().toPixels(point);
    const SDL_Rect area{static_cast<int>(pixel.x), static_cast<int>(pixel.y), 1, 1};
    std::array<Uint8, 4> colour{};
    SDL_RenderReadPixels(&desktop.window.renderer(), &area, SDL_PIXELFORMAT_ARGB8888, colour.data(), 4);
    return colour;
  };
  const auto near = [](std::array<Uint8, 4> a, std::array<Uint8, 4> b) {
    // Allows a difference of 2 in each channel, for the rounding that an extra layer may bring.
    return std::ranges::equal(a, b, [](int x, int y) { return std::abs(x - y) <= 2; });
  };

  // The direct drawing supplies the colours to compare with. The square covers 20 to 60 both ways,
  // so (40, 40) is its middle and (100, 100) lies outside.
  showLight({20, 20, 40, 40}, false);
  const auto lit = colourAt({40, 40});
  const auto unlit = colourAt({100, 100});
  // If light and background looked alike, the comparisons below would prove nothing.
  ASSERT_FALSE(near(lit, unlit));
  showLight({20, 20, 40, 40}, true);
  EXPECT_TRUE(near(colourAt({40, 40}), lit));
  EXPECT_TRUE(near(colourAt({100, 100}), unlit));
  // Last frame's light is gone from the layer.
  showLight({80, 80, 40, 40}, true);
  EXPECT_TRUE(near(colourAt({40, 40}), unlit));
  EXPECT_TRUE(near(colourAt({100, 100}), lit));
}

TEST_F(Headless, AFrameRedrawnInPatchesIsTheFrameDrawnWhole) {
  resize(840, 1080);
  const auto texture = loadOrange("bubble.png");
  ASSERT_TRUE(texture);

  // A backdrop with a gradient, and bubbles that rise over it and then stop.
  const auto drawScreen = [&](platform::Canvas& canvas, float rise) {
    drawing::paintRisingBubbles(canvas, core::Device(desktop.system.device()).screen(), texture.get(), rise);
  };
  // The first three frames are alike, the next two move the bubbles, and the last repeats its
  // predecessor, so nothing should be left to redraw: hence the share of 0 at the end. At 2 pixels
  // a point, 3.25 is 6.5 pixels, which also tries edges between pixels.
  for (const float rise : {0.0F, 0.0F, 0.0F, 1.5F, 3.25F, 3.25F}) {
    desktop.presenter.beginFrame();
    drawScreen(desktop.canvas, rise);
    desktop.canvas.endFrame();
    // Read before the whole frame is drawn, since that goes to the same window.
    const auto redrawn = windowPixels();
    desktop.presenter.beginFrame();
    drawScreen(desktop.windowCanvas, rise);
    EXPECT_TRUE(redrawn == windowPixels()) << "rising " << rise;
  }
  EXPECT_EQ(desktop.canvas.redrawnShare(), 0);
}

TEST_F(Headless, AnAlertKeepsAllInputFromTheApp) {
  sendMouse(SDL_MOUSEBUTTONDOWN, 50, 50);
  // The alert comes up while the button is down. The app has seen the press, so it is sent a
  // cancellation instead of the release and is not left with a touch that doesn't end.
  desktop.native.showAlert({"Hello", "", {"OK"}}, {});
  sendMouse(SDL_MOUSEBUTTONUP, 50, 50);
  sendMouse(SDL_MOUSEBUTTONDOWN, 50, 50);
  sendWheel();
  sendEscape();
  // The press before this went to the alert, so its release is kept from the app as well, and the
  // count stays at 2.
  sendMouse(SDL_MOUSEBUTTONUP, 50, 50);
  ASSERT_EQ(app.touches.size(), 2U);
  EXPECT_EQ(app.touches[1].phase, TouchPhase::Cancelled);
  EXPECT_TRUE(app.events.empty());

  // The alert is gone by now, and the same input gets through.
  sendWheel();
  sendEscape();
  EXPECT_THAT(app.events, ElementsAre("down", "back"));
}

// The ad shows from a timer, in the middle of a step; a back key pressed while that frame was drawn comes in after it.
TEST_F(Headless, TheBackKeyPressedAsAnAdComesUpIsForWhatWasShowing) {
  const auto ad = desktop.ads.createFullscreen({});
  app.nextStep = [&] { ad->show(); };
  loop.step();
  // The overlay is already modal, yet this key goes to the app and the ad stays up.
  sendEscape();
  EXPECT_THAT(app.events, ElementsAre("back"));
  EXPECT_TRUE(desktop.overlay.isModal());

  // Once the player has seen it, it closes on its own back key.
  sendEscape();
  EXPECT_FALSE(desktop.overlay.isModal());
  EXPECT_THAT(app.events, ElementsAre("back"));
}

TEST_F(Headless, MinimisedItNeitherDrawsNorDelivers) {
  // Losing the focus and being minimised are two events but one suspension, so "suspend" is
  // recorded once.
  sendWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  sendWindow(SDL_WINDOWEVENT_MINIMIZED);
  const int frames = app.frames;
  // Due at once, but held back while the window is minimised. It is delivered after "resume", so
  // the app is awake when it comes.
  desktop.notifications.schedule({.due = desktop.clock.now()});
  sendWindow(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_EQ(app.frames, frames);
  sendWindow(SDL_WINDOWEVENT_RESTORED);
  // Every step draws again, which makes two frames, but a second restore does not resume the app a
  // second time.
  sendWindow(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(app.frames, frames + 2);

  // The step inside `send` already takes the quit event. `run` has to remember it and return, as
  // no other will come. The app is suspended once more on the way out.
  send({.type = SDL_QUIT});
  loop.run();
  EXPECT_THAT(app.events, ElementsAre("suspend", "resume", "notification", "suspend"));
}

TEST_F(Headless, AStallIsNotOneHugeStep) {
  // Really sleeps, because the loop measures real time. The 300 ms must reach the app as 250 at
  // most.
  std::this_thread::sleep_for(300ms);
  loop.step();
  EXPECT_LE(app.longestStep, 250ms);
}

TEST_F(Headless, TextIsDrawnAsWideAsItWasMeasuredAtAnyScale) {
  // Besides plain letters, the lines hold symbols, Cyrillic, a Chinese character, emoji and a byte
  // that is not valid UTF-8, which must still give a texture.
  for (const std::string_view line : {"A little illicit WAVE of 1111 lilies", "Lives: ∞ ★ ☂ Жук 海", "bad \xFF bytes",
                                      "Hi 🙂 👍🏽 ❤️ 🇫🇷 ✓ →"}) {
    for (const float scale : {1.0F, 1.625F, 4.0F}) {
      const platform::Font font{core::bold, 9.5};
      const auto text = desktop.windowCanvas.renderText(line, font, scale);
      ASSERT_TRUE(text.texture);
      // The texture is about 2 pixels wider than the scaled text. A line of 100 points at 1.625
      // should come to 162.5 + 2 = 164.5, and anything from 162 to 167 passes.
      EXPECT_NEAR(text.texture->size().width, desktop.windowCanvas.measureText(line, font).width * scale + 2, 2.5)
          << line;
      // Asking again with the same line, font and scale returns the very same texture, not a new
      // one.
      EXPECT_EQ(desktop.windowCanvas.renderText(line, font, scale).texture, text.texture);
    }
  }
  // The umbrella is as wide in the bold font as in the fallback, which is where its glyph is taken
  // from.
  EXPECT_EQ(desktop.windowCanvas.measureText("☂", {core::bold, 10}).width,
            desktop.windowCanvas.measureText("☂", {"FallbackBold", 10}).width);
  // Four square glyphs at size 10 make 40.
  EXPECT_NEAR(desktop.windowCanvas.measureText("海のえび", {core::bold, 10}).width, 40, 0.1)
      << "these glyphs are square";

  // Each of these is one picture of an emoji, as wide as the others; a plain heart is set in type.
  const auto widthOf = [&](std::string_view line) {
    return desktop.windowCanvas.measureText(line, {core::bold, 10}).width;
  };
  EXPECT_GT(widthOf("🙂"), 10);
  // All but the star are several code points: a hand and a skin tone, two people with a joiner, a
  // heart and a variation selector, two flag letters. Measured one by one, they would come out
  // wider than a single picture.
  for (const std::string_view picture : {"👍🏽", "👩‍👧", "❤️", "🇫🇷", "⭐"}) {
    EXPECT_EQ(widthOf(picture), widthOf("🙂")) << picture;
  }
  EXPECT_NE(widthOf("❤"), widthOf("🙂"));
}

TEST_F(Headless, EmojiKeepTheirColoursInTextOfAnyColour) {
  resize(840, 1080);
  // Brown type on sand, over a gold-rimmed button.
  const auto yellowPixelsWith = [&](const std::string& title) {
    desktop.native.showAlert({title, "", {"OK"}}, {});
    // A second is enough for the alert to finish arriving. The one after the Return key lets it
    // leave, so the next call starts without it.
    desktop.overlay.stage().advance(1s);
    desktop.presenter.beginFrame();
    desktop.overlay.stage().draw();
    desktop.canvas.endFrame();
    const std::vector<Uint32> pixels = windowPixels();
    desktop.overlay.press({.code = SDLK_RETURN});
    desktop.overlay.stage().advance(1s);
    return std::ranges::count_if(pixels, [](Uint32 pixel) {
      // Counts pixels with much red and green and little blue. The button's rim has some too,
      // which is why the two titles are compared instead of expecting none.
      return (pixel >> 16 & 0xFF) > 200 && (pixel >> 8 & 0xFF) > 140 && (pixel & 0xFF) < 90;
    });
  };
  EXPECT_GT(yellowPixelsWith("Hello 🙂🙂🙂"), yellowPixelsWith("Hello") + 1000);
}

// The canvas that compares frames draws a frame's texts only when the frame ends, though many more may be made first.
TEST_F(Headless, ATextLastsUntilTheFrameThatDrawsItEnds) {
  const platform::Font font{core::bold, 12};
  std::vector<platform::Vertex> corners;
  std::vector<int> indices;
  drawing::addQuad({10, 10, 100, 20}, corners, indices);
  desktop.presenter.beginFrame();
  // The returned text is a temporary that dies with this statement, while the canvas keeps the
  // drawing for later. The texture therefore has to be kept alive by the window's canvas until
  // `endFrame`.
  desktop.canvas.draw(desktop.windowCanvas.renderText("First", font, 2).texture.get(), platform::Blend::Normal, corners,
                      indices);
  // A hundred other texts would push the first one out of a store that drops old entries in the
  // middle of a frame.
  for (int line = 0; line < 100; ++line) desktop.windowCanvas.renderText(std::to_string(line), font, 2);
  desktop.canvas.endFrame();
  desktop.presenter.endFrame();
}

TEST_F(Headless, WithoutADeviceSoundsStillTakeTheirTimeAndEnd) {
  SdlMixer& mixer = desktop.mixer;
  const auto sound = mixer.loadSound(desktop.system.directories().resources / "assets/audio/Bramblix_Shuffle.wav");
  std::vector<std::string> ended;
  mixer.playOnce(2, sound, [&] { ended.emplace_back("played"); });
  // A sound that can't be loaded ends too, and before the real one, so whoever waits for it is not
  // stuck.
  mixer.playOnce(3, mixer.loadSound("missing.wav"), [&] { ended.emplace_back("missing"); });
  mixer.playOnce(4, sound, [&] { ended.emplace_back("stopped"); });
  mixer.playOnce(5, sound, [&] { ended.emplace_back("replaced"); });
  // Stopping a channel, or starting another sound on it, drops the callback at this level: neither
  // "stopped" nor "replaced" is expected. The looping sound has no end to wait for.
  mixer.stop(4);
  mixer.playLooping(5, sound);

  // The sound takes its real length to end. The deadline makes a lost callback a failed test and
  // not an endless one.
  const auto start = steady_clock::now();
  while (ended.size() < 2 && steady_clock::now() < start + 30s) loop.step();
  EXPECT_THAT(ended, ElementsAre("missing", "played"));
}

}  // namespace
}  // namespace desktop
