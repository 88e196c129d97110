/*
 * Builds the drag-and-drop steps of a scene by adding components to nodes and wiring them to each
 * other. `dragStep` creates the drag, the drop rule and the events for an item and returns
 * references to them. The chained `Step` methods write through those references, so the copies
 * they return still configure the same item.
 */
#include "modes/burger/kit/steps.h"

namespace pipkin::Grelvane {

Node dropSpot(Node parent, std::string_view name, Vec2 pixels) {
    return parent.child(name).dropZone(pixels).off<Collider>();
}

Drag& draggable(Node item) {
    constexpr float kSwell = 1.07f;
    if (!item->get<Collider>()) item.box3D();
    // Taken from the item's present scale, so the item must be scaled first: at scale 2 the pulse
    // gets 2.14.
    item.add<Scale_script>().scale_pos = item->scale() * kSwell;
    item.off<Collider>().off<Scale_script>();

    auto& drag = item.add<Drag>();
    drag.indicator = item;
    drag.listofSortingOrder = {item};
    return drag;
}

void shadowWhileResting(Drag& drag, Node shadow) {
    shadow.depth(0.01f);
    drag.ActionDownEvent.connect(call(*shadow, &Object::setActive, false));
    drag.ActionUpEvent.connect(call(*shadow, &Object::setActive, true));
}

// The pair is matched by name, not by reference, which is why a spot needs a name of its own.
TriggerScript& dropRule(Node item, Node spot) {
    auto& rule = item.add<TriggerScript>();
    rule.parent_name = item->name;
    rule.child_name = spot->name;
    return rule;
}

Step dragStep(Node item, Node spot) {
    auto& drag = draggable(item);
    drag.destinationPoint = spot;
    drag.disable_BC_OnMouseUp = {spot};

    auto& drop = dropRule(item, spot);
    drop.listofbc_false = {item};
    drop.listofdrag_false = {drag};
    // The pulse would fight the settling for the item's scale.
    drag.listofScale_mupStop = {item};
    return {item, drag, drop, item.add<EventFun>()};
}

Clip landing(float seconds, Sound sound) {
    return Clip{seconds}
        .stretchBy({{0, {1, 1}}, {0.1f, {1.12f, 0.86f}}, {seconds, {1, 1}, Ease::OutBack}})
        .sound(0, sound);
}

Action changePrompt(Ref<AudioSource> voice, Sound line) {
    // Swaps the clip without playing it; the line is heard when the voice is next played.
    return [voice, line] { voice->clip = line; };
}

Step Step::ready() const {
    item.get<Collider>().setEnabled(true);
    return *this;
}

Step Step::settlesAt(Vec2 position, float scale, float degrees) const {
    drop.placePosition = position;
    drop.placeScale = Vec2(scale);
    drop.placeObjRotation = {0, 0, degrees};
    return *this;
}

// The animator stays off until the drop's list turns it on; the events' list is there to turn it
// off again. Both lists are appended to, so call this once per step.
Step Step::plays(Clip clip) const {
    item.animate(std::move(clip)).off<Animator>();
    drop.listofanimator_true.push_back(item);
    events.listofanime_false.push_back(item);
    return *this;
}

Step Step::shadowed(float width, float y) const {
    shadowWhileResting(drag, groundShadow(item, width).at(0, y));
    return *this;
}

Step Step::unlocks(Node next) const {
    events.listofbc_true.push_back(next);
    return *this;
}

Step Step::prompts(Ref<AudioSource> voice, Sound line) const {
    // A child carries this tiny clip just for its event at time 0, so the item's own animator
    // stays free for `plays`.
    const Node cue = item.child("prompt").animate(Clip{0.1f}.event(0, changePrompt(voice, line)));
    drop.listofanimator_true.push_back(cue.off<Animator>());
    return *this;
}

}  // namespace pipkin::Grelvane
