/*
 * Takes the player along the factory by sliding and scaling the whole factory object under a fixed
 * view. Each station method calls moveView() with its own position, and several show a button or
 * hint once the move has ended. The second class passes the ice cream between carriers by changing
 * its parent.
 */
#include "modes/icecream_donut/factory/factory.h"

#include "core/hub/scene_order.h"
#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/reports.h"
#include "monetization/analytics_manager.h"

namespace pipkin {
namespace {

// Keeps its own copy of the list, because the action runs after the station method has returned.
Action showAll(Refs<Object> things) {
    return [things] { each::setActive(things, true); };
}

}  // namespace

void Scene5::onCreated() {
    if (!instance) instance = this;
    modeWord = "Icecream_Mode";
    sceneWord = "Factory_Scene";
    showNextIfPlayed("IcecreamFactoryScene");
}

void Scene5::onStarted() {
    report("Start");
    invoke(&Scene5::scaleTheFactory, 1.7f);
}

// The slide and the scaling take the same time, so the returned scale tween also marks the end of
// the slide.
Tween Scene5::moveView(View view, float time, Ease ease) {
    if (!mainObject) return {};
    tween(mainObject).localMove(view.position, time).ease(ease);
    return tween(mainObject).scale(view.scale, time).ease(ease);
}

void Scene5::scaleTheFactory() {
    moveView({{1081, -582}, kCloseUp}, 1, Ease::OutQuad).then(showAll({flavourBtn, flavourBtn_hand}));
}

// The factory moves, not the view: x falling from 1081 to 218.6 carries the view 862.4 pixels to
// the right.
void Scene5::creamFilling() {
    moveView({{218.6f, -582}, kCloseUp}, 1).then(showAll({creamBtn, creamBtn_hand}));
}

// The scale is about three fifths of the close-up, so more of the factory fits in.
void Scene5::nutsFilling() {
    moveView({{-276, -72}, 166.64f}, 1).then(showAll({nutsFillingBtn, nutsFillingBtn_hand}));
}

void Scene5::creamSelectionFun() {
    moveView({{-615, 211}, kCloseUp}, 0.9f);
}

void Scene5::decoration_1_Fun() {
    moveView({{8, 360}, kCloseUp}, 1);
}

void Scene5::decoration_2_Fun() {
    moveView({{659, 360}, kCloseUp}, 2).then(showAll({topCreamIndicator}));
}

void Scene5::coneInPlateFun() {
    // Without the factory the plate's animator stays off too, and the return to the overview is
    // not scheduled.
    if (!mainObject) return;
    plateAnim->setEnabled(true);
    moveView({{1458, 360}, kCloseUp}, 2.75f).then([self = Ref(this)] { self->invoke(&Scene5::goToDefPos, 1); });
}

void Scene5::goToDefPos() {
    moveView(kOverview, 1, Ease::OutQuad);
}

// Just records the end; leaving the scene is up to nextBtnFun().
void Scene5::reportFinished() {
    AppMetricaReportEvent::ReportCustomEvent("IceCreamFunnel", "FactoryScene", "FactorySceneComplete");
    reportIceCreamFunnel(Events::IcecreamFactory, Events::Complete);
    recordSceneComplete("IcecreamFactoryScene", "Icecream_Mode", "Factory_Scene");
}

void Scene5::nextBtnFun() {
    if (!beginClosing()) return;
    log::info("IcecreamFactoryScene_COMPLETED");
    report("Complete");
    leaveAfterClosing(nextScene());
}

void Scene5::goToBackScene() {
    goBack("back_btn_click_IcecreamFactoryScene", backScene());
}

void icecreamFactoryScene::onCreated() {
    if (!instance) instance = this;
}

void icecreamFactoryScene::changeMainObjToBottomDrun() {
    mainIcecreamOBJ->setParent(bottomCreamDrumOBJ);
    // The particles are optional; the change of parent happens either way.
    if (MultiRez::instance) MultiRez::instance->playCompletionParticles();
}

}  // namespace pipkin
