#include "desktop/window.h"

#include "desktop/pictures.h"

namespace desktop {
namespace {

constexpr int kRoomForTitleBar = 80;
constexpr float kLeastScale = 0.5;

void startVideo() {
  SDL_SetHint(SDL_HINT_APP_NAME, "Bramblix");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Two players may share a desktop, and the click that changes windows should count.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throwSdlError("cannot open the display");
  // With no display SDL falls back on one that nobody can see.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    throw std::runtime_error("there is no display to open a window on");
  }
  // Nothing is drawn in depth, and the buffer for it would be as large as the window.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  // Without a channel of opacity, the driver leaves the fourth byte of each pixel as it likes, and the display server
  // keeps it. Some compositors take it as the window's opacity, and show the frame's parts blotched; held, it stays
  // opaque, as every frame is painted opaque.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_StopTextInput();
}

// In eighths, which keep the sides whole and land on 1 and 2 where those are near.
float openingScale(Size screen) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return 1;
  const float fit = std::min(desktop.w / screen.width, (desktop.h - kRoomForTitleBar) / screen.height);
  return std::max(std::floor(fit * 8) / 8, kLeastScale);
}

SDL_Window* openWindow(const std::string& title, Size screen) {
  const float scale = openingScale(screen);
  // Asked for now, OpenGL saves the renderer from making the window a second time.
  for (const Uint32 drawing : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(screen.width * scale),
        static_cast<int>(screen.height * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | drawing);
    if (window) return window;
  }
  throwSdlError("cannot open a window");
}

SDL_Renderer* newRenderer(SDL_Window& window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) throwSdlError("cannot draw in the window");
  return renderer;
}

}  // namespace

Window::Window(const std::string& title, Rect screen, const std::filesystem::path& icon)
    : video_(startVideo),
      screen_(screen),
      window_(openWindow(title, screen.size())),
      renderer_(newRenderer(*window_)),
      viewport_(screen, pixels()) {
  SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(screen.width * kLeastScale),
                           static_cast<int>(screen.height * kLeastScale));
  if (const Picture picture = loadPicture(icon, kTextureLimit); picture.surface) {
    SDL_SetWindowIcon(window_.get(), picture.surface.get());
  }
}

Point Window::toContent(int x, int y) const {
  return viewport_.toContent(Point{static_cast<float>(x), static_cast<float>(y)} * density());
}

SDL_Rect Window::toWindow(const Rect& area) const {
  return scaled(area, 1 / density());
}

SDL_Rect Window::pixelsOf(const Rect& area) const {
  const Point from = viewport_.toPixels(area.at(kTopLeft));
  const Point to = viewport_.toPixels(area.at(kBottomRight));
  const SDL_Rect touched{static_cast<int>(std::floor(from.x)), static_cast<int>(std::floor(from.y)),
                         static_cast<int>(std::ceil(to.x) - std::floor(from.x)),
                         static_cast<int>(std::ceil(to.y) - std::floor(from.y))};
  const SDL_Rect visible = visiblePixels();
  SDL_Rect inside{};
  SDL_IntersectRect(&touched, &visible, &inside);
  return inside;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return std::max(mode.refresh_rate, 60);
}

void Window::onResized() {
  viewport_ = Viewport(screen_, pixels());
}

Size Window::pixels() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

float Window::density() const {
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  return pixels().width / static_cast<float>(std::max(width, 1));
}

// The pixels whose centres lie inside, with those on the top and left edges but not those on the bottom and right, as
// drivers fill shapes on the window. One may fill the other way on a texture, and a row that an edge halves would then
// show the screen in one way of presenting and the background in another.
SDL_Rect Window::scaled(const Rect& area, float unitsPerPixel) const {
  const auto whole = [&](float pixels) { return static_cast<int>(std::ceil(pixels * unitsPerPixel - 0.5F)); };
  const Point from = viewport_.toPixels(area.at(kTopLeft));
  const Point to = viewport_.toPixels(area.at(kBottomRight));
  return {whole(from.x), whole(from.y), whole(to.x) - whole(from.x), whole(to.y) - whole(from.y)};
}

}  // namespace desktop
