#pragma once

#include "platform/draw_list.h"
#include "platform/events.h"

namespace pipkin {

/// Draws straight into a frame, in view pixels (from the top left, y down).
class Painter {
public:
    explicit Painter(DrawList& list) : list_(list) {}

    void fill(const Rect& area, Color color);
    void picture(Art art, const Rect& area, Color tint = {});
    /// Stretches a drawing over `area`, keeping a border of that many pixels as drawn.
    void panel(Art art, const Rect& area, float border, Color tint = {});
    /// `text` must last until the next tick.
    void text(std::string_view text, Vec2 position, float size, Color color, TextAlign align = TextAlign::Centre);

private:
    DrawList& list_;
};

/// Something that the system, not the game, shows over the scene: an ad, a form, a toast.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Called first in every tick, also while the time scale is 0 or a modal overlay has paused the app.
    virtual void step(float realSeconds) = 0;
    virtual void draw(Painter& painter) const = 0;
    /// While true `handle` gets all pointer and key events.
    virtual bool isModal() const { return false; }
    virtual bool pausesApp() const { return isModal(); }
    virtual void handle(const InputEvent&) {}
    /// Every drawing it can show, to be kept ready in all scenes.
    virtual std::vector<Art> art() const { return {}; }
};

}  // namespace pipkin
