#pragma once

#include <span>

#include "platform/draw_list.h"
#include "platform/view.h"

namespace pipkin {

inline constexpr float kPixelsPerUnit = 100;

/// The middle of the view looks at `viewOffset()`, the world's origin unless a camera has moved, and y is up. The
/// reference frame's short side is 10.8 units.
/// Screen points are canvas pixels from the bottom left, y up.
inline Vec2 screenToWorld(Vec2 screen) {
    return (screen - viewSize() / 2.0f) / kPixelsPerUnit + viewOffset();
}
inline Vec2 worldToScreen(Vec2 world) {
    return (world - viewOffset()) * kPixelsPerUnit + viewSize() / 2.0f;
}
/// View pixels, which events and draw lists use, run from the top left, y down.
inline Vec2 worldToView(Vec2 world) {
    const Vec2 screen = worldToScreen(world);
    return {screen.x, viewSize().y - screen.y};
}

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the mouse with its button down. It begins and ends in different frames.
struct Touch {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 screen{0};

    Vec2 world() const { return screenToWorld(screen); }
};

/// What the player is doing in this frame. "The pointer" is the finger that came down while there was none; only
/// it presses colliders.
struct Input {
    std::span<const Touch> touches;
    /// Where the pointer is, or last was, as a screen point.
    Vec2 pointer{0};
    bool pointerWentDown = false;
    bool pointerHeld = false;
    bool pointerWentUp = false;
    bool backPressed = false;
    /// When switched off, fingers other than the pointer are ignored.
    bool multiTouch = true;

    Vec2 pointerWorld() const { return screenToWorld(pointer); }
};

Input& input();

}  // namespace pipkin
