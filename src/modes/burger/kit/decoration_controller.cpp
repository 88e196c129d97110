/*
 * Carries the tabs, panels and items of a decoration scene up to the tick. A derived scene opens
 * tabs with openCategory and passes a pressed item to accept, which first brings the item's own
 * panel to the front if it is closed. claimTick sets served_, after which accept turns every item
 * away.
 */
#include "modes/burger/kit/decoration_controller.h"

#include "core/props/props.h"
#include "core/props/rewarded_lock.h"

namespace pipkin {

void DecorationController::onStarted() {
    BurgerController::onStarted();
    // Here and below, front() needs at least one tab and one hint.
    offerCategory(listofbtn.front(), restingScale);
    handIndicators.front()->setActive(true);
}

void DecorationController::openCategory(int category) {
    value = category;
    settleCategory(listofbtn[category], restingScale);
    each::setActive(listofscrol, false);
    each::setActive(listofimg, false);
    listofimg[category]->setActive(true);
    listofscrol[category]->get<Animator>()->restart();
    listofscrol[category]->setActive(true);
}

bool DecorationController::accept(Object& button, std::string_view rewardKey) {
    // served_ is tested first, so a served dish asks for no video.
    if (served_ || askedForVideo(button, rewardKey, std::string(placementStart_) + button.name)) return false;
    // An item that a video bought arrives a moment later, when another tab may be open.
    for (int category = 0; category < std::ssize(listofscrol); ++category) {
        // A panel that is already open is passed over, so an ordinary press does not restart its
        // animation.
        if (!isOpen(category) && button.isInside(*listofscrol[category])) openCategory(category);
    }
    report(button.name + "_clicked");
    burst(smallParticles);
    playRandom(kidsSound);
    markFrameOf(button);
    return true;
}

void DecorationController::markFrameOf(const Object& button) const {
    for (const auto& item : button.parent()->children()) {
        if (const auto frame = item->findChild("tile")) frame->get<Image>()->sprite = item.get() == &button ? sp2 : sp1;
    }
}

Routine DecorationController::popInUntouched(Ref<Object> thing) {
    constexpr float kPopSeconds = 0.25f;
    mainCanvas->raycaster = false;
    popIn(thing, kPopSeconds);
    // Timed, not awaited: touches must come back even if the thing is gone before it has grown.
    co_await seconds(kPopSeconds);
    mainCanvas->raycaster = true;
}

bool DecorationController::claimTick() {
    // The first tick gets past the exchange; later ones report nothing.
    if (std::exchange(served_, true)) return false;
    report("Tick_Btn_Clicked");
    return true;
}

}  // namespace pipkin
