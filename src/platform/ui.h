#pragma once

#include "platform/graphics.h"
#include "platform/signal.h"

namespace pipkin {

/// The switch for touches on the UI below it. The nearest canvas above a graphic decides. A canvas's sorting
/// order is its object's.
class Canvas : public Drawable {
public:
    bool raycaster = true;

    void prepare(Brush& brush) const override { brush.raycaster = raycaster; }
};

/// Fades everything below it together.
class CanvasGroup : public Drawable {
public:
    float alpha = 1;
    bool blocksRaycasts = true;

    void prepare(Brush& brush) const override;
};

/// While enabled, hides whatever lies below it outside its object's rectangle, from the eye and from touches.
class RectClip : public Drawable {
public:
    void prepare(Brush& brush) const override;
};

/// Answers touches on its own image or on any below it, with a squash and a sound. A disabled button and one that
/// is not interactable both ignore touches; the second is also drawn faded.
class Button : public Drawable {
public:
    bool interactable = true;
    /// Switches the squash and the sound off, for a backdrop that merely closes a panel.
    bool quiet = false;
    Signal<> onPress;
    /// After every press, wherever and however it ends.
    Signal<> onRelease;
    /// When the finger lifts on the button it pressed.
    Signal<> onClick;

    bool usable() const { return isLive() && interactable; }
    /// A click from code. Does nothing unless the button is usable.
    void click();

    void prepare(Brush& brush) const override;
};

/// Lets a finger slide `content` behind its object's rectangle. The content's own `rectSize` says how far.
class ScrollView : public Component {
public:
    Ref<Object> content;
    bool horizontal = true;
    bool vertical = false;

    /// From 0, where the content's left (or bottom) end shows, to 1. Clamped when set.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    /// Moves the content by a world distance, as far as its ends allow.
    void scrollBy(Vec2 world);

private:
    Vec2 slack() const;
};

/// A bar that shows how far something has gone: its `fill` is scaled along x from 0 at `minValue` to 1 at `maxValue`.
class Slider : public Component {
public:
    Ref<Object> fill;
    float minValue = 0;
    float maxValue = 1;

    float value() const { return value_; }
    /// Clamped to the bar's range.
    void setValue(float value);

private:
    float value_ = 0;
};

/// The topmost graphic that catches a touch at a world point.
Ref<Graphic> uiAt(Vec2 world);
bool isPointerOverUi();
/// The object of the button that was pressed or clicked last, until something else is; while a click's handlers
/// run, the clicked button's.
Ref<Object> selectedObject();

}  // namespace pipkin
