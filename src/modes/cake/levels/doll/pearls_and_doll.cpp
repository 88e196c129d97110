/*
 * Plays the closing steps of the doll cake: two waves of sugar pearls that the child drops or
 * skips, then the doll, set on or left out, and the celebration before the scene is left.
 * dotsTaken_ closes the pearl step and finished_ the doll step, so the first tap to reach a step
 * settles it. Both ways through the doll step pass finish(), which takes the snapshot, and end in
 * LoadNextScene.
 */
#include "modes/cake/levels/doll/decorelvl4.h"

#include <utility>

#include "modes/cake/controller/game_controller.h"
#include "modes/cake/events/step_report.h"
#include "modes/cake/switches/by_index.h"
#include "platform/tween.h"

namespace pipkin {

// Sugar pearls.

void Decorelvl4::DotBtnActive() {
    // Once the pearls have fallen or been skipped, a late call must not bring their buttons back.
    if (dotsTaken_) return;
    setActive(NectDecoDotPart, true);
    setActive(nextBtns, true);
}

void Decorelvl4::TensileDropFun() {
    // The pearls run along their lists once; a second tap would step past their ends.
    if (dotsTaken_) return;
    dotsTaken_ = true;
    playClick();
    setActive(NectDecoDotPart, false);
    setActive(nextBtns, false);
    start(dropDots());
    after(0.5f, [this] { play(ParticelDropClip, 1); });
    reportCakeAction("topingDotDrop", "_topingDotDrop");
}

// Pairs pearls and ends by index and leaves the longer list's surplus alone. The lists are held by
// reference across the waits, so they must outlive the routine, as the members do.
Routine Decorelvl4::dropWave(const Refs<Object>& dots, const Refs<Object>& ends) {
    const int count = int(std::min(dots.size(), ends.size()));
    while (dopEndCount < count) {
        const Ref<Object>& dot = dots[std::size_t(dopEndCount)];
        const Ref<Object>& end = ends[std::size_t(dopEndCount)];
        if (dot && end) {
            dot->setActive(true);
            tween(dot).anchorMove(end->anchoredPosition(), speed).ease(Ease::OutBounce).snapping();
        }
        co_await seconds(0.03f);
        ++dopEndCount;
    }
}

Routine Decorelvl4::dropDots() {
    setActive(HoldsTensile, true);
    co_await dropWave(tensileDropRect, EndPoint);
    // Both waves count with the same member. Left at, say, 20 after the first wave, it would make
    // a second wave of 20 end at once with no pearl dropped.
    dopEndCount = 0;
    co_await seconds(0.5f);
    co_await dropWave(tensileDropRect2, EndPoint2);
    emit(DotDropPartile);
    co_await seconds(1);
    // The landed pearls give way to the ones that stay on the cake.
    for (const Refs<Object>* ends : {&EndPoint, &EndPoint2}) byIndex::setAllActive(*ends, true);
    for (const Refs<Object>* dots : {&tensileDropRect, &tensileDropRect2}) byIndex::setAllActive(*dots, false);
    // The waves take time, and a finish reached meanwhile has already hidden these two.
    if (!finished_) {
        setActive(NextDecoDropBtn, true);
        setActive(nextBtns1, true);
    }
}

void Decorelvl4::CallingNextBtnFun() {
    if (dotsTaken_) return;
    dotsTaken_ = true;
    playClick();
    setActive(NextDecoDropBtn, true);
    setActive(nextBtns1, true);
    setActive(NectDecoDotPart, false);
    setActive(nextBtns, false);
}

// The doll and the finish.

bool Decorelvl4::finish() {
    if (finished_) return false;
    finished_ = true;
    setActive(NextDecoDropBtn, false);
    setActive(nextBtns1, false);
    if (dataSaveLvl) dataSaveLvl->DataToSave();
    return true;
}

void Decorelvl4::DoDecoRationPart() {
    if (finished_) return;
    playClick();
    setActive(DecorationpiceHolds, true);
    if (DecorationpiceHolds && EndDecoPos) {
        tween(DecorationpiceHolds).scale(1, 0.5f).ease(Ease::Flash);
        tween(DecorationpiceHolds).anchorMove(EndDecoPos->anchoredPosition(), speed).ease(Ease::Flash).snapping();
    }
    // She is on the cake when it is kept.
    finish();
    reportCakeAction("TopingDollDrop", "_TopingDollDrop");
    after(0.3f, [this] { play(ParticelDropClip, 1); });
    after(0.9f, [this] { emit(EndDollDropParticele); });
    start(finishing());
}

// With the doll, the scene is left 5.5 s after the tap: 2 s to see her set down, then 3.5 s of
// celebration. Without her it is 3.5 s.
Routine Decorelvl4::finishing() {
    co_await seconds(2);
    celebrate();
    invoke(&Decorelvl4::LoadNextScene, 3.5f);
}

void Decorelvl4::CallingNextBtnFun2() {
    if (!finish()) return;
    playClick();
    celebrate();
    invoke(&Decorelvl4::LoadNextScene, 3.5f);
}

void Decorelvl4::celebrate() {
    play(FinishAudio, 0.5f);
    emit(EndParticle);
}

void Decorelvl4::LoadNextScene() {
    // The order is served once, however the finish was reached.
    if (std::exchange(left_, true)) return;
    if (GameController::Instance) GameController::Instance->SetPrefes();
    leaveThrough(11, SceneName);
}

}  // namespace pipkin
