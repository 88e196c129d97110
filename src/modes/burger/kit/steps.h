#pragma once

#include "modes/burger/kit/drag.h"
#include "modes/burger/kit/drop_target.h"
#include "modes/burger/kit/event_fun.h"
#include "modes/burger/kit/idle_pulse.h"

// For scene builders: the usual wirings of the kit.
//
//     Node hopper = dropSpot(table, "hopper").at(1, 2);
//     Step meat = dragStep(table.sprite("meat", "burger/food/meat").at(-4, -3), hopper).ready();
//     meat.settlesAt({0, 3}).unlocks(onion.item);
//     meat.plays(Clip{2}.rotate(...).event(2, meat.events, &EventFun::BCtrue_fun));

namespace pipkin::Grelvane {

/// An unseen place for items to go. Its box is off until an item switches it on; its name must be its own.
Node dropSpot(Node parent, std::string_view name, Vec2 pixels = {240, 240});

/// Makes a sprite an item that rises above the rest while held, stops the hint, and goes home when let go. Its box
/// (fitted to the picture unless it has one) and its idle pulse wait, switched off, for its turn.
Drag& draggable(Node item);

/// Puts the shadow behind the item that it is a child of, and hides it while the item is held.
void shadowWhileResting(Drag& drag, Node shadow);

/// A rule for `item` meeting `spot`, with its lists still to be filled. An item may have several.
TriggerScript& dropRule(Node item, Node spot);

/// An item that is used once. Wherever it is let go, it goes to its spot and leaves the child's hands.
struct Step {
    Node item;
    Drag& drag;
    TriggerScript& drop;
    EventFun& events;

    /// It can be picked up from the start.
    Step ready() const;
    /// It glides to this local pose before the step runs.
    Step settlesAt(Vec2 position, float scale = 1, float degrees = 0) const;
    /// The item's own animation for the step. Only a step that plays one moves the scene's hint on.
    Step plays(Clip clip) const;
    /// Gives it a shadow that many pixels wide, `y` below its origin, which is gone while it is in the air.
    Step shadowed(float width, float y) const;
    /// Names what `events.BCtrue_fun` lets the child pick up.
    Step unlocks(Node next) const;
    /// Once it is dropped, the hint's `voice` says the next step's line.
    Step prompts(Ref<AudioSource> voice, Sound line) const;
};

Step dragStep(Node item, Node spot);

/// The squash of a thing that has been put down, with its sound.
Clip landing(float seconds, Sound sound);

/// For a clip's event: from then on the hint's `voice` says another line.
Action changePrompt(Ref<AudioSource> voice, Sound line);

}  // namespace pipkin::Grelvane
