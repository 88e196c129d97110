#pragma once

#include "platform/behaviour.h"
#include "platform/stage.h"

namespace pipkin {

/// Closes a figure's eyes now and then: its closed-eye overlay is hidden for 2 s and shown for 0.2 s, over and over.
class blinkeye : public Behaviour {
public:
    /// The closed-eye overlay.
    Ref<Object> eye;

    void stopco();
    void startco();

private:
    void onStarted() override { startco(); }
    Routine blinking();

    TaskHandle blinking_;
};

/// How many customers there are: one a cake.
inline constexpr int kCustomerCount = 8;

/// Makes the customers known as the templates "MyChar/0" to "MyChar/7". Each is a jointed figure whose origin lies
/// between its feet, drawn in pixels; its animator's parameters "walk" and "happy" set it walking or cheering, and
/// clearing them brings back its gentle idle.
void addCustomerTemplates();

/// Names the art of every customer, so that a scene that brings them in later has it ready.
void nameCustomerArt(Node scratch);

/// The object under a figure's hands, to hold what the customer carries. Its lengths are pixels.
Node customerHands(Node figure);

}  // namespace pipkin
