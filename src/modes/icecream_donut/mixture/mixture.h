#pragma once

#include "core/props/vessel_choice.h"
#include "modes/icecream_donut/kit/drag_scene.h"

namespace pipkin {

/// Runs the mixing scene of the ice-cream and donut modes: a bowl is chosen, six ingredients go in, three at a time,
/// and a beater mixes them. The pouring itself is clips, which call back through `EventFun`.
class Scene2 : public DragScene {
public:
    static inline Ref<Scene2> instance;

    bool isDonutMixtureScene = false;

    /// Lifted clear of the grid while that is open.
    Ref<Object> main_object, bowl_object;
    /// Yellow, watermelon and rabbit. Their food is the milk layer, drawn once something has been poured.
    VesselChoice bowls;
    /// In the order in which they appear. The last of the first group is poured first.
    Refs<Object> items_part_1, items_part_2;
    Ref<Object> beaterObject;

    Ref<Object> bowlGrid, bowlsIndicator;
    /// The button that opens the grid again.
    Ref<Object> bowl_image;
    Ref<ParticleSystem> smallParticles;
    Ref<AudioSource> panelCloseSound, itemAppearingSound;

    // Buttons.
    void showTheBowlsGrid();
    /// The grid's buttons, and the rewards of the locked ones.
    void bowlSelected(Ref<Image> bowlImg);
    void bowlGridCloseBtnFun();
    void nextBtnFun();
    void goToBackScene();

    // Events of the clips.
    void Show_In_Game_Ad_after_three_items();
    void resumeRestOfTheGame_afterThreeItems();
    void Show_In_Game_Ad_after_last_three_items();
    void resumeRestOfTheGame_afterLastThreeItems() { showBeaterAfterShowingAd(); }
    void showBeaterAfterShowingAd();
    void playLetsSelectTheBowl() {}  // The grid's hand does the asking.
    /// Sets "mixtureObj" moving two seconds from now.
    void wait_fun();
    /// The end that the beater brings: what it reports at once, and where it leaves once the closing effect has run.
    void reportMixed();
    void leaveAfterBeating();

    /// The emptied ingredient goes, and the hints resume.
    void turnEnded(Object& item) override;

    /// Does nothing while the grid is open.
    void playInvokeRepeating() override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    Routine closeGrid();
    Routine showTheItems(Refs<Object> items, Ref<Object> firstToDrag);
    void enableBowlButton(bool on);
    void recordCompletion();
    void completeAndLeave();

    bool isGameStarted = false;
};

}  // namespace pipkin
