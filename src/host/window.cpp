#include "host/window.h"

#include <algorithm>
#include <string_view>

#include "host/hush.h"
#include "host/system_reach.h"

namespace pipkin::host {
namespace {

/// Either way up.
constexpr PixelSize kSmallestSize{180, 180};

sdl::Subsystem startVideo() {
    SystemReach::find().apply();
    // Fingers and the mouse are each read as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A child does not know that the first click only wakes a window.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Whoever asks for the software renderer does not want it shown through OpenGL after all.
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && std::string_view(driver) == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Hush hush;
    return sdl::Subsystem(SDL_INIT_VIDEO);
}

/// Finding no display, SDL settles for a driver that shows nothing. That will only do when it was asked for.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// SDL takes a window to be as large as the screen as soon as it asks for full screen, but it is only the window
/// manager that makes it so, and without one the window would stay at its first size under a picture drawn for the
/// whole screen. A window that is to fill the screen is therefore made that size from the start.
SDL_Rect firstPlace(bool fullscreen, PixelSize size) {
    SDL_Rect screen;
    if (fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) return screen;
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height};
}

}  // namespace

Window::Window(bool fullscreen, PixelSize size) : video_(startVideo()) {
    if (!video_ || fellBackToNoDisplay()) throw std::runtime_error("There is no display to open a window on.");

    const Uint32 flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const SDL_Rect place = firstPlace(fullscreen, size);
    const auto create = [&](Uint32 moreFlags) {
        return sdl::Window{SDL_CreateWindow("Pipkin", place.x, place.y, place.w, place.h, flags | moreFlags)};
    };
    // Made for OpenGL from the start, the window need not be made a second time by its renderer.
    if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) window_ = create(SDL_WINDOW_OPENGL);
    if (!window_) window_ = create(0);
    if (!window_) sdl::fail("Cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.width, kSmallestSize.height);

    device_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!device_) sdl::fail("Cannot draw in the window");
}

PixelSize Window::pixels() const {
    PixelSize size;
    SDL_GetRendererOutputSize(device_.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::points() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

void Window::turnTo(bool portrait) {
    PixelSize size = points();
    const bool isPortrait = size.height > size.width;
    if (isPortrait == portrait || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0) return;

    // The way back restores the size the window had, unless someone has changed it since.
    const PixelSize turned{size.height, size.width};
    size = turnedFrom_ && turnedFrom_->first == size ? turnedFrom_->second : turned;
    SDL_Rect display{0, 0, size.width, size.height};
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0), &display);
    const float fit = std::min({1.0f, float(display.w) / float(size.width), float(display.h) / float(size.height)});
    const PixelSize fitted{int(float(size.width) * fit), int(float(size.height) * fit)};
    turnedFrom_ = {{fitted, points()}};
    SDL_SetWindowSize(window_.get(), fitted.width, fitted.height);
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window_.get())),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window_.get())));
}

bool Window::inSight() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

}  // namespace pipkin::host
