#pragma once

#include "platform/math.h"

namespace pipkin {

/// Which way up a scene is meant to be seen. Each listed scene says which.
enum class Orientation : std::uint8_t { Landscape, Portrait };

/// The reference frames, in canvas pixels: all that the child must see and touch lies inside them.
inline constexpr Vec2 kLandscapeFrame{1920, 1080};
inline constexpr Vec2 kPortraitFrame{1080, 1920};
/// A landscape backdrop drawing: wide enough for 21:9 and tall enough for 4:3, the frame in its middle.
inline constexpr Vec2 kBackdropSize{2520, 1440};
/// A shade of this size, centred, covers every view either way up.
inline constexpr Vec2 kScreenCover{2520, 2520};

/// The shapes that a view may take, long side over short side. A screen beyond them shows margins.
inline constexpr float kNarrowestShape = 4.0f / 3.0f;
inline constexpr float kWidestShape = 21.0f / 9.0f;

/// What the camera shows: the scene's reference frame, widened or heightened to the screen's shape.
struct View {
    Orientation orientation = Orientation::Landscape;
    /// In canvas pixels, the frame in its middle.
    Vec2 size = kLandscapeFrame;

    Vec2 frame() const { return orientation == Orientation::Landscape ? kLandscapeFrame : kPortraitFrame; }
    bool operator==(const View&) const = default;
};

/// The view of a frame on a screen of that shape (any unit). A screen of the other orientation, or one beyond
/// the shapes allowed, gets the nearest allowed shape.
View viewFor(Orientation orientation, Vec2 screen);

/// The view of the running scene; a landscape 16:9 one when no engine runs.
const View& currentView();
inline Vec2 viewSize() {
    return currentView().size;
}
inline Vec2 referenceFrame() {
    return currentView().frame();
}

/// How far the camera has moved from the world's origin, in world units: the world and its touches shift by it,
/// canvases do not. Each scene starts at none; a `ViewCamera` moves it.
Vec2 viewOffset();

namespace detail {
void setCurrentView(const View& view);
void setViewOffset(Vec2 offset);
}  // namespace detail

}  // namespace pipkin
