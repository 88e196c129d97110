/*
 * Leads from the bare dish to the first bite. Categories are offered one at a time, and each newly
 * opened bar moves the list on until the next button appears. The tick then sends the bars away,
 * slides the dish to its eating place and offers the eat button. The flag `decorated_` is set at
 * the tick and keeps the earlier steps from moving the dish again.
 */
#include "modes/icecream_donut/decoration/decoration.h"

#include "core/hub/scene_order.h"
#include "core/props/choice_grid.h"
#include "core/props/pop_in.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/cone/cone_making.h"
#include "modes/icecream_donut/decoration/decoration_bar.h"

namespace pipkin {
namespace {

// Where the dish stands: beside an open bar, with none open, and to be eaten.
constexpr float kBesideBarX = 0, kCentreX = 2.81f, kEatingX = 3.4f;
constexpr float kCategoriesOutX = 837, kBarsOutX = 1242;

}  // namespace

void Scene4::onCreated() {
    if (!instance) instance = this;
    modeWord = isDonutDecorationScene ? "Donut_Mode" : "Icecream_Mode";
    sceneWord = "Decoration_Scene";
    // The bite count is static and would otherwise carry over from an earlier eating.
    BiteScript::count = 0;
    if (!isDonutDecorationScene) showChosenIceCream();
    showNextIfPlayed(isDonutDecorationScene ? "DonutDecorationScene" : "IcecreamDecorationScene");
}

void Scene4::showChosenIceCream() {
    if (!myCones.empty()) {
        myCones.at(*GlobalScript::selectedConeInMaking)->setActive(true);
        eating.suitChosenCone();
    }
    if (!cream_image) return;
    if (!myCreams.empty()) cream_image->sprite = myCreams.at(*GlobalScript::selectedCreamInMaking);
    cream_image->setEnabled(true);
}

void Scene4::onStarted() {
    report("Start");
    if (!isDonutDecorationScene) {
        log::info("AdCall : {}", name());
        // Nothing was carried over when the scene is opened directly.
        for (const Slot slot : {Cone, Cream}) {
            // Cone is 4 and Cream is 5, so they read entries 0 and 1 of the carried pictures.
            const Art carried = (*Scene3::arrofsp)[slot - Cone];
            if (carried) listofthings.at(slot)->get<SpriteRenderer>()->sprite = carried;
        }
    }
    if (!selectionBtns.empty()) offerCategory(selectionBtns.front());
    if (bigScrollerObject) {
        after(1, [this] { bigScrollerObject->setActive(true); });
        invoke(&Scene4::showFirstIndicator, 1.5f);
    }
}

Tween Scene4::slideDishTo(float x, float time) {
    // An earlier slide is ended first, so that two tweens do not pull the dish to different
    // places.
    tween(icecreamObject).kill();
    return tween(icecreamObject).localMoveX(x, time);
}

void Scene4::decoBtnClicked() {
    // A quick child needs no hint for what is already done.
    cancelInvoke(&Scene4::showFirstIndicator);
    if (!decorated_) slideDishTo(kBesideBarX, 0.3f);
}

// The dish is the first thing the child sees, so it pops up in its place at once rather than sliding in over bare
// floor.
void Scene4::icecreamObjTo_Center() {
    if (decorated_) return;
    tween(icecreamObject).kill();
    icecreamObject->setLocalPosition({kCentreX, icecreamObject->localPosition().y});
    popIn(icecreamObject, 0.3f, Ease::OutBack);
}

// An empty list means that the categories are done, so the next button is shown at once.
void Scene4::killTweenOfEnableBtn() {
    if (selectionBtns.empty()) {
        globalNextBtnClick->setActive(true);
    } else {
        settleCategory(selectionBtns.front());
    }
}

void Scene4::nextBtnToScale() {
    // The exchange clears the bar's flag, so calling this again for the same bar removes nothing.
    // With three categories, the first new bar leaves two and offers the second; after the third
    // the list is empty and the next button appears.
    if (!selectionBtns.empty() && S4bar::instance && std::exchange(S4bar::instance->isScaleNext, false)) {
        selectionBtns.erase(selectionBtns.begin());
        if (!selectionBtns.empty()) offerCategory(selectionBtns.front());
    }
    if (selectionBtns.empty()) globalNextBtnClick->setActive(true);
}

void Scene4::globaleTickBtnFun() {
    // Only the first tick serves the dish; later ones return here.
    if (std::exchange(decorated_, true)) return;
    report("panel_tick_btn_clicked");
    start(serve());
}

Routine Scene4::serve() {
    tween(bigScroller).anchorMoveX(kCategoriesOutX, 0.5f);
    for (const auto& bar : myDecorationScrollers) tween(bar).anchorMoveX(kBarsOutX, 0.5f);
    // The bars and the dish move together for half a second. Waiting for the dish keeps the eat
    // button away until it has arrived.
    co_await slideDishTo(kEatingX, 0.5f);
    tapToEatIndicator->setActive(true);
    tapToEatBtn->setActive(true);
    // nextBtnFun may have stopped the sound during the slide, and it must not start again while
    // the scene closes.
    if (!isNextBtnClicked()) letsCallTheSound();
}

void Scene4::letsCallTheSound() {
    // The old repetition is cancelled first, or each call would add another voice to the loop.
    letsStopTheSound();
    invokeRepeating(&Scene4::taptoEatSoundFun, 0.5f, 5);
}

void Scene4::taptoeatbtn_fun() {
    report("eat_btn_clicked");
    // The donut mode counts as complete from this press, before any bite is taken.
    if (isDonutDecorationScene) prefs().setInt("isDonutModeComplete", 1);
    for (const Slot slot : {EatButton, Categories, ItemBars}) listofthings.at(slot)->setActive(false);
    listofthings.at(EatingExtras)->setActive(true);
}

void Scene4::eatBtnFun() {
    tapToEatIndicator->setActive(false);
    biteobj->setActive(true);
}

void Scene4::nextBtnFun() {
    if (!beginClosing()) return;
    myMainCanvas->raycaster = false;
    letsStopTheSound();
    report("Complete");
    leaveAfterClosing(nextScene());
}

void Scene4::goToBackScene() {
    goBack(isDonutDecorationScene ? "back_btn_click_DonutDecorationScene" : "back_btn_click_IcecreamDecorationScene",
           backScene());
}

}  // namespace pipkin
