#pragma once

#include "core/props/props.h"
#include "modes/icecream_donut/factory/factory_controls.h"

namespace pipkin {

/// One of the factory's six machines.
struct Machine {
    /// Its origin is on the belt, under the nozzle. It takes the clip of the machine's work.
    Node station;
    Node body;
    /// Both inactive until the ice cream arrives, and both inside `controls`.
    Node button, hand;
    Node controls;
    /// What falls from the nozzle.
    Node stream;

    btnScript& script() const { return button.get<btnScript>(); }
};

struct MachinePlan {
    /// Names its drawings and its prompt.
    std::string_view kind;
    Vec2 at;
    /// The handler of `btnScript` that its button calls, and with what.
    std::string_view handler;
    int value;
};

Machine addMachine(Node floor, const MachinePlan& plan);

/// A panel of choices for a machine, hidden until its button is pressed.
struct PanelPlan {
    /// The first word of its buttons' names.
    std::string_view word;
    std::vector<Art> pictures;
    /// Of the stream, by choice.
    std::vector<Color> colors;
    void (s5barbtn::*handler)(Ref<Object>);
    Ref<Object> s5barbtn::*panel;
    /// Beside the machine, in canvas pixels.
    float x;
    /// Draws a button's icon, where the picture by itself would not do.
    std::function<void(Node button, int index)> illustrate;
};

/// A choice goes to `part` of the ice cream.
s5barbtn& addChoicePanel(Node ui, const Machine& machine, Node part, const PanelPlan& plan);

}  // namespace pipkin
