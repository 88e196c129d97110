#pragma once

#include "platform/events.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace pipkin::detail {

/// Turns queued events into the frame's `Input`, and hands presses to buttons, scroll views and colliders.
class Pointers {
public:
    Input input;
    std::vector<InputEvent> queue;

    /// Takes as many events as fit into one frame.
    void read();
    /// Drops the queued events and has the next frame end every touch, with no click.
    void cutOff();
    void dispatch(Sound buttonSound);

    Ref<Object> selected() const { return selected_; }

private:
    /// A touch, and what it has got hold of.
    struct Finger {
        Touch touch;
        bool isPointer = false;
        bool mayClick = true;
        Vec2 start{0};
        Vec2 previous{0};
        Ref<Button> button;
        Ref<ScrollView> scrollView;
        Ref<Object> pressed;
    };

    /// False when the event has to wait for the next frame.
    bool apply(const InputEvent& event);
    bool putDown(const InputEvent& event);
    bool endAll();
    void publish();

    void press(Finger& finger, Sound buttonSound);
    static void drag(Finger& finger);
    void release(Finger& finger);

    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    Ref<Object> selected_;
};

}  // namespace pipkin::detail
