/*
 * Plays the sugar and mixing scenes of the fondant cake with taps and simulated time, then looks
 * at the reports and at what is on screen. The fixture puts an empty scene in place of the one
 * after the mixer, so a run can end there. Mixing state is read straight from the
 * LevelMixingMachine component, while taps go through the scene's objects.
 */
#include <algorithm>

#include "modes/cake/cake_fixture.h"
#include "modes/cake/levels/fondant/mixing_machine.h"

namespace pipkin {
namespace {

class FondantMixing : public CakeTest {
protected:
    FondantMixing() {
        useScene({341, "FundateCakeDoughPrePare", [](Stage&) {}, Orientation::Portrait});
    }
};

TEST_F(FondantMixing, TheSugarIsPouredOnceAndTheBowlGoesOnToTheMixer) {
    launch("FundateCakeSugar");
    // The bowl's step hides its own object when the bowl is in; the cup must still take its tap.
    ASSERT_TRUE(runUntil(
        [&] { return object("sugar step").isActive() && !object("steps").findChild("sugar bowl step")->isActive(); },
        2));
    run(1.2f);
    Object& cup = object("cup");
    // The second tap follows at once and the third half a second later; neither may add to the
    // single Start and Complete counted below.
    tap(cup);
    tap(cup);
    run(0.5f);
    tap(cup);
    ASSERT_TRUE(runUntilScene("FundateCakeMachineMaxing", 15));
    EXPECT_EQ(reports("SugerDropIntoBowl", "Start"), 1);
    EXPECT_EQ(reports("SugerDropIntoBowl", "Complete"), 1);
}

TEST_F(FondantMixing, AStartBeforeTheButtonsOwnTimeMixesOnceWithTheChosenMachine) {
    launch("FundateCakeMachineMaxing");
    auto& machine = *object("mixing machine step").get<LevelMixingMachine>();
    run(0.5f);
    // Choosing a machine brings the start button before its time of 1.4 s.
    tap(object("machine_2"));
    const Ref<Object> start = object("start");
    tap(*start);
    ASSERT_TRUE(machine.started());
    // With the 0.5 s before the tap this makes 2 s, past the button's own time of 1.4 s, so its
    // timed entrance would have shown it again by now.
    run(1.5f);
    EXPECT_FALSE(start->isActive());
    EXPECT_FALSE(machine.MachineIndi->isActive());
    // Machine 2 is at work, so a direct call for machine 0 has to leave top 2 showing and top 0
    // hidden.
    machine.SelectionOfMachine(0);
    EXPECT_TRUE(machine.TopPos[2]->isActive());
    EXPECT_FALSE(machine.TopPos[0]->isActive());

    ASSERT_TRUE(runUntilScene("FundateCakeDoughPrePare", 20));
    EXPECT_EQ(reports("MixingWithMachines", "Start"), 1);
    EXPECT_EQ(reports("MixingWithMachines", "Complete"), 1);
}

TEST_F(FondantMixing, MixingTurnsTheLayersIntoASmoothDoughAndPutsTheMachineAway) {
    launch("FundateCakeMachineMaxing");
    auto& machine = *object("mixing machine step").get<LevelMixingMachine>();
    // Past 1.4 s the start button is there without a machine being chosen.
    run(1.6f);
    tap(object("start"));
    run(2);
    EXPECT_TRUE(controller().startVibrating);
    EXPECT_GT(machine.fillAmount->fillAmount, 0.2f);
    // Now 4.5 s after the tap: the vibration seen at 2 s has to be over.
    run(2.5f);
    EXPECT_EQ(machine.FinaLayerAnim->sprite, Art("cake/fondant/dough_ball"));
    EXPECT_FALSE(controller().startVibrating);
    EXPECT_FALSE(machine.MachineMixingClip->isPlaying());
    EXPECT_EQ(machine.RingTransform->scale(), Vec2(1));
}

}  // namespace
}  // namespace pipkin
