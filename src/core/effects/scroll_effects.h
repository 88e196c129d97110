#pragma once

#include "platform/behaviour.h"

namespace pipkin {

/// Scrolls its sprite's drawing sideways, and sets the scene's two spray effects going.
class bgScrollling : public Behaviour {
public:
    /// Widths a second.
    float speed = 0;

private:
    void onStarted() override;
    void onUpdate() override;
    void onDisabled() override;

    Vec2 savedOffset{0};
};

/// Slides a tiled background to the left and jumps back after each tile.
class Done_BGScroller : public Behaviour {
public:
    float scrollSpeed = 0;
    float tileSizeZ = 1;

private:
    void onStarted() override { startPosition = object().position(); }
    void onUpdate() override;

    Vec2 startPosition{0};
};

/// Travels along its own axes at a steady speed.
class ScrollScript : public Behaviour {
public:
    Vec2 speed{3, 0};
    Vec2 direction{-1, 0};

private:
    void onUpdate() override;
};

/// Holds its sprite's drawing shifted by one physics step's worth of its speed.
class New_UVScroller : public Behaviour {
public:
    float speedx = 0;
    float speedy = 0.5f;

private:
    void onPhysicsStep() override;
};

/// Shows the far end of its scroll view, then slides to the near end, so the child sees that there is more.
class HorizontalNormalized : public Behaviour {
public:
    float TimeDelay = 1.5f;

    /// The slide, and then back to the far end.
    Routine VerticalNormalizePositionDown();

private:
    void onEnabled() override;
    Routine slideToTheStart();
    Routine slideTo(float end);
};

}  // namespace pipkin
