/*
 * Runs the window tests against an X server that the test starts itself, and looks at the window
 * from the server's side, not from SDL's. The constructor starts Xvfb and sets DISPLAY, so it must
 * run before SDL opens its video. The free functions then take SDL's own X connection out of the
 * window and send requests on it. Both pixel readers go through one fetch of the whole window,
 * which waits for the server first.
 */
#include "virtual_display.h"

#include <csignal>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct X11Window {
  Display* display = nullptr;
  Window window = 0;
};

X11Window x11Of(SDL_Window& window) {
  SDL_SysWMinfo info;
  // SDL reads this version to learn which layout of the struct the caller was built with, so it
  // must be set before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) {
    throw std::runtime_error("the window is not on a display server");
  }
  return {info.info.x11.display, info.info.x11.window};
}

struct ImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

// All of the window, once the display server has done all that it was asked.
std::unique_ptr<XImage, ImageDeleter> imageOf(SDL_Window& window) {
  const auto [display, id] = x11Of(window);
  // False keeps the events in the queue, where SDL still has to read them.
  XSync(display, False);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, id, &attributes);
  XImage* image = XGetImage(display, id, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) throw std::runtime_error("cannot read the window");
  return std::unique_ptr<XImage, ImageDeleter>(image);
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  int answer[2];
  if (::pipe(answer) != 0) throw std::runtime_error("cannot make a pipe");
  server_ = ::fork();
  if (server_ == 0) {
    // Also where the test dies before it can end the server.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    ::close(answer[0]);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    ::dup2(quiet, STDERR_FILENO);
    // The write end of the pipe stays open across exec under the same number, so the server can be
    // told to report there. With -displayfd it picks a free display number itself, and writes it
    // with a newline once it is ready.
    const std::string writesNumberTo = std::to_string(answer[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", writesNumberTo.c_str(), "-screen", "0", "1000x1300x24", "-nolisten", "tcp",
             nullptr);
    ::_exit(127);
  }
  ::close(answer[1]);
  // Blocks until the newline comes, or until the pipe ends. The parent has closed its own write
  // end, so a child that exits without an answer ends the loop with an empty number. An answer of
  // "7" gives DISPLAY ":7".
  std::string number;
  for (char digit = 0; ::read(answer[0], &digit, 1) == 1 && digit != '\n';) number += digit;
  ::close(answer[0]);
  if (number.empty()) throw std::runtime_error("the display server did not start");
  ::setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  ::kill(server_, SIGTERM);
  ::waitpid(server_, nullptr, 0);
}

std::vector<std::uint32_t> shownPixels(SDL_Window& window) {
  const auto image = imageOf(window);
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < image->height; ++y) {
    // The mask leaves 0xRRGGBB, so that comparing two frames never depends on the unused byte.
    for (int x = 0; x < image->width; ++x) pixels.push_back(XGetPixel(image.get(), x, y) & 0xFFFFFF);
  }
  return pixels;
}

int translucentPixels(SDL_Window& window) {
  const auto image = imageOf(window);
  int translucent = 0;
  for (int y = 0; y < image->height; ++y) {
    // Reads the raw bytes, since XGetPixel cuts a value to the depth of the image and would lose
    // the fourth one. Rows are stepped by bytes_per_line, as they may be padded. This counts on
    // four bytes to a pixel, with the unused one last.
    const auto* row = reinterpret_cast<const unsigned char*>(image->data) + y * image->bytes_per_line;
    for (int x = 0; x < image->width; ++x) translucent += row[x * 4 + 3] != 0xFF;
  }
  return translucent;
}

void coverAWhile(SDL_Window& window, const SDL_Rect& part) {
  const auto [display, id] = x11Of(window);
  int left = 0;
  int top = 0;
  Window child = 0;
  // The cover is a child of the root window, so the corner of the part has to be turned from the
  // window's coordinates into the root's.
  XTranslateCoordinates(display, id, DefaultRootWindow(display), part.x, part.y, &left, &top, &child);
  const Window cover =
      XCreateSimpleWindow(display, DefaultRootWindow(display), left, top, static_cast<unsigned>(part.w),
                          static_cast<unsigned>(part.h), 0, 0, 0xFF00FF);
  XMapRaised(display, cover);
  XSync(display, False);
  SDL_Delay(100);
  XDestroyWindow(display, cover);
  XSync(display, False);
  SDL_Delay(100);
}

void resizeUnheard(SDL_Window& window, int width, int height) {
  const auto [display, id] = x11Of(window);
  // Goes past SDL, which keeps the old size until it reads the event that the server sends back.
  XResizeWindow(display, id, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display, False);
}

// The graphics driver, and the libraries that it loads and lets go, keep memory to the end on their own account.
extern "C" const char* __asan_default_options() {
  // The address sanitizer's runtime looks this function up by name at startup, hence the C
  // linkage. Only the leak check is turned off.
  return "detect_leaks=0";
}
