#pragma once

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
    Ref<Object> defaultBowl, waterMelonBowl, rabbitBowl;
    /// Off until something has been poured.
    Ref<SpriteRenderer> milk_layer;
    /// In the order in which they appear. The last of the first group is poured first.
    Refs<Object> items_part_1, items_part_2;
    Ref<Object> beaterObject;

    Ref<Object> bowlGrid, bowlsIndicator;
    /// The button that opens the grid again, and its picture of the chosen bowl.
    Ref<Object> bowl_image;
    Ref<SpriteRenderer> bowl_Icon;
    /// The pictures of the green and the blue bowl.
    std::array<Art, 2> bowls_sprites;
    Ref<ParticleSystem> smallParticles;
    Ref<AudioSource> panelCloseSound, itemAppearingSound;

    // Buttons.
    void showTheBowlsGrid();
    void defaultBowlSelected(Ref<Image> bowlImg);
    void waterMelonBowlSelected(Ref<Image> bowlImg);
    void rabbitBowlSelected(Ref<Image> bowlImg);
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
    /// The end that the beater brings, once the closing effect has run.
    void completeAndLeave();

    /// Does nothing while the grid is open.
    void playInvokeRepeating() override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    void chooseBowl(int index, Art icon, std::string_view action);
    Routine closeGrid();
    Routine showTheItems(Refs<Object> items, Ref<Object> firstToDrag);
    void enableBowlButton(bool on);
    void recordCompletion();

    bool isGameStarted = false;
};

}  // namespace pipkin
