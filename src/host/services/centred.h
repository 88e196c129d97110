#pragma once

#include "platform/math.h"
#include "platform/view.h"

namespace pipkin {

/// The full-screen placeholders are laid out on the landscape frame. These put that frame in the middle of the
/// view, whatever the window's shape and whichever way up the scene is.
inline Vec2 centredInView(Vec2 onFrame) {
    return onFrame + (viewSize() - kLandscapeFrame) / 2.0f;
}

inline Rect centredInView(const Rect& onFrame) {
    return {centredInView(onFrame.min), centredInView(onFrame.max)};
}

}  // namespace pipkin
