/*
 * Gives items their pick-up and drop-back effects from one table keyed by the item's name. Small
 * functions and lambdas, each a single Effect, fill the rows of kFeedback, and giveFeedback runs
 * the lists of the matching rows, top row first and left to right. The drop-back effects read pos
 * and sortOrder from the item, so Drag_1 has to store both before the pick-up effects change
 * anything.
 */
#include "modes/icecream_donut/kit/donut_feedback.h"

#include "modes/icecream_donut/kit/by_name.h"
#include "modes/icecream_donut/kit/donut_drag.h"
#include "platform/platform.h"

namespace pipkin::Donuts {
namespace {

constexpr int kHeldOrder = 100;
constexpr float kHeldScale = 1.1f;
constexpr float kPinSwellSeconds = 0.2f;
constexpr std::string_view kHand1 = "HandIndication1", kHand2 = "HandIndication2", kHand3 = "HandIndication3";

/// One thing that happens to an item, or around it.
using Effect = std::function<void(Drag_1&)>;

// The old order is not lost here: Drag_1 holds it in sortOrder, and its goHome puts it back.
void raise(Drag_1& item) {
    pauseIdle(item);
    item.object().order = kHeldOrder;
}

void lift(Drag_1& item) {
    raise(item);
    item.object().setScale(kHeldScale);
}

void wake(Drag_1& item) {
    resumeIdle(item);
}

// Jumps to pos at once, so the glide that goHome starts next has no distance to cover. The row for
// Belna uses wake instead, and the pin glides from where it was let go.
void settle(Drag_1& item) {
    resumeIdle(item);
    item.object().setPosition(item.pos);
}

Effect scaled(float scale) {
    return [scale](Drag_1& item) { item.object().setScale(scale); };
}

// In the row for Belna this stands after raise, so the swelling starts once the idle motion is
// paused.
Effect swellTo(float scale) {
    return [scale](Drag_1& item) { tween(item).scale(scale, kPinSwellSeconds); };
}

// The lambda keeps a view of the name and not a copy, so the text must live as long as the table.
// The string literals used here do.
Effect opaque(std::string_view name) {
    return [name](Drag_1&) { setOpaque(name, true); };
}

Effect transparent(std::string_view name) {
    return [name](Drag_1&) { setOpaque(name, false); };
}

Effect showHand(std::string_view name) {
    return [name](Drag_1&) { showHandHint(name, true); };
}

Effect hideHand(std::string_view name) {
    return [name](Drag_1&) { showHandHint(name, false); };
}

Effect silence(std::string_view name) {
    return [name](Drag_1&) { stopNamed(name); };
}

Effect arrowTo(float x, float y) {
    return [x, y](Drag_1&) { Drag_1::downArrow(x, y); };
}

void arrowToCart(Drag_1&) {
    const auto cart = findObject("CartFront");
    if (cart) Drag_1::downArrow(cart->localPosition().x, cart->localPosition().y + 1.5f);
}

// Gives up to four children rising orders, so that they overlap in child order. In the hand they
// get 108 to 111, above the plate's own 100; back home, with a sortOrder of 5, they get 8 to 11.
void stackSlices(const Object& plate, int lowestOrder) {
    constexpr int kSlices = 4;
    for (int i = 0; i < std::min(kSlices, plate.childCount()); ++i) plate.child(i).order = lowestOrder + i;
}

void raiseSlices(Drag_1& plate) {
    stackSlices(plate.object(), kHeldOrder + 8);
}

void lowerSlices(Drag_1& plate) {
    stackSlices(plate.object(), plate.sortOrder + 3);
}

struct Feedback {
    std::string_view name;
    /// Unless it is empty, the name is followed by one of these.
    std::string_view digits;
    std::vector<Effect> pick, dropBack;

    // With the name "Item" and the digits "123456", "Item3" matches, while "Item7" has a digit
    // that is not listed and "ItemCash2" is too long. The length is checked first, so back() is
    // never asked of an empty name.
    bool matches(std::string_view item) const {
        if (digits.empty()) return item == name;
        return item.size() == name.size() + 1 && item.starts_with(name) && digits.find(item.back()) != digits.npos;
    }
};

/// Something for the mixing bowl, which `pointer` points out until it is picked up.
Feedback ingredient(std::string_view name, std::string_view pointer) {
    return {name,
            "",
            {lift, arrowTo(0, 0.5f), transparent(pointer)},
            {settle, scaled(1), transparent("Arrow"), opaque(pointer)}};
}

// clang-format off
const Feedback kFeedback[] = {
    {"Item", "123456",       {lift, arrowToCart},
                             {settle, scaled(1), transparent("Arrow")}},
    {"ItemCash", "123456",   {raise, transparent("Arrow1"), arrowTo(0.5f, -2.4f)},
                             {settle, transparent("Arrow"), opaque("Arrow1")}},
    {"Cash", "123",          {lift, hideHand(kHand3)},
                             {settle, scaled(1)}},
    {"Invoice", "",          {lift, transparent(kHand2), opaque("InvicePointer")},
                             {settle, scaled(1), opaque(kHand2), transparent("InvicePointer")}},
    {"Belna", "",            {hideHand(kHand1), raise, swellTo(kHeldScale)},
                             {wake, swellTo(1), silence("BelnaSound")}},
    {"BakeMold", "1234567",  {hideHand(kHand3), lift},
                             {}},
    {"BakeMold", "0123456",  {},
                             {wake}},
    {"Shape_Cutter", "",     {hideHand(kHand2), lift},
                             {settle, scaled(1)}},
    {"Milk", "",             {hideHand(kHand1), lift},
                             {showHand(kHand1), settle, scaled(1)}},
    ingredient("Sugar", "Arrow1"),
    ingredient("EggSmall1", "Arrow1"),
    ingredient("Flour", "Arrow2"),
    ingredient("Salt", "Arrow2"),
    ingredient("CheesePlate", "Arrow1"),
    {"CheesePlate", "",      {raiseSlices},
                             {lowerSlices}},
    {"FirstCake", "123456",  {hideHand(kHand1), hideHand(kHand3), lift},
                             {settle, scaled(0.9f)}},
    {"SecondCake", "123456", {hideHand(kHand2), lift},
                             {settle, scaled(0.9f)}},
};
// clang-format on

void giveFeedback(Drag_1& item, std::vector<Effect> Feedback::*moment) {
    // The search goes on after a match, because a name may have several rows: a picked CheesePlate
    // is lifted by its ingredient row, then has its slices raised by the next one.
    for (const Feedback& row : kFeedback) {
        if (!row.matches(item.name())) continue;
        for (const Effect& effect : row.*moment) effect(item);
    }
}

}  // namespace

void givePickFeedback(Drag_1& item) {
    giveFeedback(item, &Feedback::pick);
}

void giveDropBackFeedback(Drag_1& item) {
    giveFeedback(item, &Feedback::dropBack);
}

// Two lookups are needed, one for motion filed under DonutMotion and one for the rest. resumeIdle
// has to mirror both, or a part of the motion would stay frozen.
void pauseIdle(Target thing) {
    motion(thing, TweenRegistry::DonutMotion).pause();
    motion(thing).pause();
}

void resumeIdle(Target thing) {
    motion(thing, TweenRegistry::DonutMotion).resume();
    motion(thing).resume();
}

}  // namespace pipkin::Donuts
