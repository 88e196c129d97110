/*
 * Handles the choices in a decoration bar, which works in one of two ways. A single-picture bar
 * puts the tapped item on the dish, blocks input while it grows and offers the next category. A
 * slot bar first records a slot in the shared `value` and then fills or clears that slot with the
 * item tapped.
 */
#include "modes/icecream_donut/decoration/decoration_bar.h"

#include "core/props/choice_grid.h"
#include "core/props/pop_in.h"
#include "core/props/rewarded_lock.h"
#include "core/props/sparkles.h"
#include "modes/icecream_donut/decoration/decoration.h"
#include "platform/log.h"

namespace pipkin {
namespace {

std::string placementOf(const std::string& item) {
    if (!Scene4::instance) return {};
    return (Scene4::instance->isDonutDecorationScene ? "Donut_Decoration_Scene_" : "Icecream_Decoration_Scene_") + item;
}

void reportClick(const std::string& item) {
    if (Scene4::instance) Scene4::instance->report(item + "_clicked");
}

bool holds(const Refs<Object>& list, int index) {
    return index >= 0 && index < std::ssize(list) && list[index];
}

bool showsLockBadge(const Object& item) {
    return item.childCount() > 1 && item.child(1).isActive();
}

}  // namespace

void S4bar::onStarted() {
    // Tells Scene4::nextBtnToScale that this bar has not been counted yet.
    isScaleNext = true;
    if (myButton) settleCategory(myButton);
}

void S4bar::selectionBtnFun(Ref<Image> spr_image) {
    if (askedForVideo(spr_image, "decorationItem_icecream", placementOf(spr_image->name()))) return;
    reportClick(spr_image->name());
    // Taps on this canvas stay off until onItemGrown, so a second choice cannot interrupt the
    // growing picture.
    mainCanvas->raycaster = false;
    if (nextBtnToEnable) offerNextCategory();
    smallParticles->play();
    playRandom(completionSound);
    decoObj->sprite = spr_image->sprite;
    popIn(decoObj, 0.25f).then(call(this, &S4bar::onItemGrown));
}

void S4bar::offerNextCategory() {
    // The exchange empties the reference, so later choices in this bar do not offer the category
    // again.
    offerCategory(std::exchange(nextBtnToEnable, nullptr));
    if (nextBtnToEnable_indicator) nextBtnToEnable_indicator->setActive(true);
}

void S4bar::onItemGrown() {
    mainCanvas->raycaster = true;
    if (islastOption) popIn(tick, 0.5f, Ease::OutBack).then(call(tick->get<Animator>(), &Animator::setEnabled, true));
}

void S4bar::btn_click(int val) {
    const bool valid = holds(listofsmallbar, val);
    // Returning early keeps an open sub-bar from replaying its animation.
    if (valid && listofsmallbar[val]->isActive()) return;
    if (holds(decoration_items, val)) reportClick(decoration_items[val]->name);
    each::setActive(listofsmallbar, false);
    if (valid) {
        listofsmallbar[val]->setActive(true);
        listofsmallbar[val]->get<Animator>()->restart();
    }
    // The slot is recorded even when it has no sub-bar of its own, since the item handlers rely on
    // `value` alone.
    value = val;
    if (self_nextBtnToEnable) self_nextBtnToEnable->setActive(false);
}

void S4bar::barbtn_fun(int val) {
    const Ref<Object> pressed = selectedObject();
    // The row is two levels above the pressed button: the button sits in a box, and the box in the
    // row.
    const Object* row = pressed && pressed->parent() ? pressed->parent()->parent() : nullptr;
    const bool clears = row && pressed->name == "null";
    if (!row || !holds(listofthings, *value) || !(clears || holds(listofbarbtn, val))) {
        log::info("barbtn_fun: no item {} for slot {}", val, *value);
        return;
    }

    // Box 0 belongs to the clearing button, so item 2 highlights box 3.
    highlightBox(*row, clears ? 0 : val + 1);
    if (clears) {
        fillSlot({});
    } else if (!showsLockBadge(*listofbarbtn[val])) {
        ClickSound->play();
        fillSlot(listofbarbtn[val]->get<Image>()->sprite);
    }
}

void S4bar::smallbar_btn(int val) {
    fillSlot(listofsmallbar.at(val)->get<Image>()->sprite);
}

void S4bar::highlightBox(const Object& row, int box) const {
    for (int i = 0; i < row.childCount(); ++i) row.child(i).get<Image>()->sprite = i == box ? sp2 : sp1;
}

void S4bar::fillSlot(Art picture) const {
    Object& slot = *listofthings.at(*value);
    slot.get<SpriteRenderer>()->sprite = picture;
    // An empty picture hides the slot, which is how clearing works.
    slot.setActive(bool(picture));
}

}  // namespace pipkin
