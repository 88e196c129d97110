/*
 * Carries out single steps of a scene, mostly by walking one of the object's lists. The steps
 * reach the scene through DragScene::live and MultiRez::instance, and do without either when it is
 * not there. Two of them carry state from call to call, the shared count and the queue of 2D
 * colliders, and use at most one entry each time. A ride started by move_fun ends by arming the
 * next collider in that queue.
 */
#include "modes/icecream_donut/kit/event_fun.h"

#include "core/scene_kit.h"
#include "modes/icecream_donut/kit/drag_scene.h"
#include "modes/icecream_donut/kit/trigger_script.h"
#include "monetization/ads_manager.h"
#include "monetization/idle_countdown.h"

namespace pipkin {
namespace {

// A pulse can be stopped by disabling its component or by pausing its motion, as Drag does to a
// held item's pulse, so both are undone.
void resumePulse(const Object& object) {
    if (const Ref<Scale_script> pulse = object.get<Scale_script>()) {
        pulse->setEnabled(true);
        motion(pulse).resume();
    }
}

void celebrate(Ref<ParticleSystem> MultiRez::*particles) {
    if (MultiRez* holder = MultiRez::instance.get()) holder->celebrateWith(holder->*particles);
}

}  // namespace

void EventFun::animator_falsefun() {
    each::setEnabled(listofanime_false, false);
    if (DragScene::live) DragScene::live->turnEnded(object());
    showInGameCounterAd();
}

void EventFun::BCtrue_fun() {
    each::part<BoxCollider3D>(listofbc_true, [](Collider& box) {
        box.setEnabled(true);
        resumePulse(box.object());
    });
}

void EventFun::disable_BC_Colliders() {
    const auto disarm = [](Collider& box) { box.setEnabled(false); };
    each::part<BoxCollider3D>(listofBC_false, disarm);
    each::part<BoxCollider2D>(listofBC_false, disarm);
}

void EventFun::TD_BCtrue_fun() {
    if (listof2Dbc_true.empty()) return;
    // Taken off first, since the automatic tap may come back here.
    const Ref<BoxCollider2D> box = listof2Dbc_true.front();
    listof2Dbc_true.erase(listof2Dbc_true.begin());
    // A null entry still uses up its turn.
    if (!box) return;

    box->setEnabled(true);
    if (const Ref<ButtonClicked> button = box->object().get<ButtonClicked>(); button && button->AutoClick) {
        log::info("{} MY_NAME: {}", name(), box->name());
        button->AutoClicked();
    }
}

void EventFun::count_fun() {
    // The count is shared but the list is this object's own: at 2 its third sprite appears and the
    // count becomes 3. Past the end nothing happens and the count stays.
    if (*count >= std::ssize(listofsp_count)) return;
    listofsp_count[(*count)++]->setEnabled(true);
    log::info("i m in egg");
}

/// Each picture gains alpha faster and faster, and keeps its turn long after it is opaque.
Routine EventFun::Color_fade() {
    constexpr int kSteps = 201;
    constexpr float kGainPerStep = 0.005f, kStepSeconds = 0.08f;
    // The list must not change while the fade runs, since the routine is suspended inside this
    // loop between steps.
    for (const Ref<SpriteRenderer>& picture : listofalpha_inc) {
        for (int step = 0; step < kSteps && picture; ++step) {
            // The gain grows by 0.005 a step: from clear, alpha is 0.95 after step 19 and full at
            // step 20, about 1.6 s in. All 201 steps take about 16 s.
            picture->color = Color{}.withAlpha(std::min(1.0f, picture->color.a + float(step) * kGainPerStep));
            co_await seconds(kStepSeconds);
        }
        log::info("i m in color");
    }
}

void EventFun::move_fun() {
    if (listofmove_obj) moveObject();
}

void EventFun::moveObject() {
    TriggerScript::val = 0;
    if (onDeparting) onDeparting();
    const bool onCanvas = listofmove_obj->isUi();
    // A world object with no time set rides for one second; one on a canvas keeps the zero.
    if (!onCanvas && move_time == 0) move_time = 1;

    const Tweener mover = tween(listofmove_obj);
    const Tween ride =
        onCanvas ? mover.anchorMove(move_distance, move_time) : mover.localMove(move_distance, move_time);
    ride.ease(Ease::Linear).then(call(this, &EventFun::onArrival));
}

void EventFun::onArrival() {
    sptrue_fun();
    TD_BCtrue_fun();
}

void EventFun::playParticles() {
    celebrate(&MultiRez::completionParticles);
}
void EventFun::InGamePlayParticles_1() {
    celebrate(&MultiRez::completionParticles_1);
}
void EventFun::InGamePlayParticles_2() {
    celebrate(&MultiRez::completionParticles_2);
}
void EventFun::InGamePlayParticles_3() {
    celebrate(&MultiRez::completionParticles_3);
}
void EventFun::InGamePlayParticles_4() {
    celebrate(&MultiRez::completionParticles_4);
}
void EventFun::InGamePlayParticles_5() {
    celebrate(&MultiRez::completionParticles_5);
}
void EventFun::InGamePlayParticles_6() {
    celebrate(&MultiRez::completionParticles_6);
}

void EventFun::showAd() {
    offerInterstitial();
}

void EventFun::showInGameCounterAd() {
    noteTaskComplete();
}

}  // namespace pipkin
