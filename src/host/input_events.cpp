#include "host/input_events.h"

#include "host/letterbox.h"

namespace pipkin::host {
namespace {

using Kind = InputEvent::Kind;

/// No finger has this number.
constexpr std::int64_t kMouse = -1;

}  // namespace

std::optional<InputEvent> toInputEvent(const SDL_Event& event, Vec2 viewSize, const WindowSize& window) {
    // A press is placed through the letterbox that the picture was drawn through, which lies on whole pixels: one
    // worked out in points would round its edges differently wherever a point is not a whole number of pixels.
    const Letterbox letterbox(viewSize, window.pixels);
    const Vec2 pixels{window.pixels.width, window.pixels.height};
    const Vec2 pixelsPerPoint = pixels / Vec2{std::max(window.points.width, 1), std::max(window.points.height, 1)};
    // Things wait outside the view: the bars beside it take no presses, and a drag stops at its edge.
    const auto pointer = [&](Kind kind, std::int64_t id, Vec2 pixel) -> std::optional<InputEvent> {
        const Vec2 at = letterbox.toView(pixel);
        if (kind == Kind::PointerDown && !Rect{{0, 0}, viewSize}.contains(at)) return std::nullopt;
        return InputEvent{kind, id, {std::clamp(at.x, 0.0f, viewSize.x), std::clamp(at.y, 0.0f, viewSize.y)}};
    };
    const auto mouse = [&](Kind kind, int x, int y) { return pointer(kind, kMouse, Vec2{x, y} * pixelsPerPoint); };
    const auto button = [&](Kind kind) {
        const SDL_MouseButtonEvent& press = event.button;
        return press.button == SDL_BUTTON_LEFT ? mouse(kind, press.x, press.y) : std::nullopt;
    };
    // A finger is given as a share of the window's width and height.
    const auto finger = [&](Kind kind) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        return pointer(kind, touch.fingerId, Vec2{touch.x, touch.y} * pixels);
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return button(Kind::PointerDown);
        case SDL_MOUSEBUTTONUP: return button(Kind::PointerUp);
        case SDL_MOUSEMOTION:
            if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
            return mouse(Kind::PointerMove, event.motion.x, event.motion.y);
        case SDL_FINGERDOWN: return finger(Kind::PointerDown);
        case SDL_FINGERMOTION: return finger(Kind::PointerMove);
        case SDL_FINGERUP: return finger(Kind::PointerUp);
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK) break;
            return InputEvent{Kind::BackKey};
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            return InputEvent{Kind::FocusLost};
    }
    return std::nullopt;
}

}  // namespace pipkin::host
