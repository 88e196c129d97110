/*
 * Turns calls from key frames and buttons into small changes of the scene, cues for its controller
 * or timed scene loads. The drop count that TriggerScript raises is cleared by move_fun,
 * trigger_Count and nxt_fun when they act, so the order of their calls decides what a later
 * trigger_Count sees. A cue is dropped when no controller is live.
 */
#include "modes/burger/kit/event_fun.h"

#include "modes/burger/kit/drop_target.h"
#include "modes/burger/kit/idle_pulse.h"
#include "monetization/funnel.h"
#include "monetization/idle_countdown.h"
#include "platform/platform.h"

namespace pipkin::Grelvane {

void EventFun::cue(Cue cue) {
    if (const auto scene = BurgerController::live()) scene->onCue(cue);
}

void EventFun::sptrue_fun() {
    each::setEnabled(listofsp_true, true);
    each::setActive(listofsp_true, true);
}

// The count rises even past the end of the list or at an empty entry. With three pictures, calls
// one to three use indexes 0 to 2 and a fourth shows nothing.
void EventFun::count_fun() {
    if (listofsp_count.empty()) return;
    const auto index = std::size_t((*count)++);
    if (index < listofsp_count.size() && listofsp_count[index]) listofsp_count[index]->setEnabled(true);
}

// The growth rises with each step, so from alpha 0 the sum is 0.95 at step 19 and reaches the cap
// of 1 at step 20, after 1.6 seconds. The loop still runs all 201 steps, about 16 seconds, before
// the next picture begins. A picture that goes away ends its own loop early.
Routine EventFun::fadeIn() {
    constexpr int kSteps = 201;
    constexpr float kGrowth = 0.005f;
    for (const auto& picture : listofalpha_inc) {
        for (int step = 0; step < kSteps && picture; ++step) {
            picture->color = Color{}.withAlpha(std::min(1.0f, picture->color.a + kGrowth * float(step)));
            co_await seconds(0.08f);
        }
    }
}

void EventFun::obj_false() {
    each::setActive(listofobj_false, false);
    if (name() == "juiceObj") AppMetricaReportEvent::ReportCustomEvent("BurgerFunnel", "Drinking", "DrinkComplete");
}

void EventFun::move_fun() {
    if (!listofmove_obj) return;
    TriggerScript::val = 0;
    // The move takes no time, so the object jumps once the delay is over.
    motion(listofmove_obj).localMove(move_distance, 0).delay(move_time).ease(Ease::Linear);
}

void EventFun::BCtrue_fun() {
    each::part<Collider>(listofbc_true, [](Collider& box) { offerItem(box); });
}

void EventFun::scaletrue_fun() {
    wakePulses(listofscale_resume);
}

// The match must be exact: with a trigger_val of 2, a call at 1 or at 3 does nothing. The count is
// cleared on a match, so the next total starts from 0.
void EventFun::trigger_Count() {
    if (!trigger_flag || trigger_val != TriggerScript::val) return;
    TriggerScript::val = 0;
    scaletrue_fun();
    BCtrue_fun();
}

void EventFun::btnsptrue_fun() {
    each::of(listofbtn_true, [](Button& button) {
        button.setEnabled(true);
        if (const auto picture = button.object().get<Graphic>()) picture->catchesTouches = true;
    });
}

void EventFun::scrol_truefun() {
    if (scrol) scrol->setEnabled(true);
}

void EventFun::animator_falsefun() {
    each::setEnabled(listofanime_false, false);
    cue(Cue::StepEnded);
    showInGameAdTimer();
}

// Needs obj_anime with an Animator, and char_posobj too when the y of pos is not 0.
void EventFun::char_fun(const std::string& state) {
    if (pos.y != 0) char_posobj->setLocalPosition(pos);
    obj_anime->get<Animator>()->restart(state);
}

void EventFun::oven_flag(int leave) {
    each::setActive(listofovenhand_false, false);
    if (leave == 1) invoke(&EventFun::oven_nxt, 2);
}

void EventFun::nxt_fun() {
    each::setEnabled(listofsp_nxtfalse, false);
    TriggerScript::val = 0;
    start(celebrateAndLeave());
}

Routine EventFun::celebrateAndLeave() {
    co_await seconds(1.5f);
    playFinale(nxt_particle);
    co_await seconds(2);
    loadScene(scene_name);
}

// An empty nxt_scene skips the particles and the sound as well as the load.
void EventFun::nxt_scenefun() {
    if (nxt_scene.empty()) return;
    if (nxt_particle) nxt_particle->play();
    if (nxt_audio) nxt_audio->play();
    after(1.5f, [this] { loadScene(nxt_scene); });
}

void EventFun::showInGameAdTimer() {
    noteTaskComplete();
}

}  // namespace pipkin::Grelvane
