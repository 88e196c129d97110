#pragma once

#include "core/props/vessel_choice.h"
#include "modes/burger/kit/controller.h"
#include "modes/burger/kit/drag.h"

namespace pipkin::Grelvane {

/// Runs the pouring scene: the mince goes into a bowl of the child's choice, is seasoned, beaten and spooned onto a
/// plate. The steps' animations cue it, and end the scene by showing the closing effect.
class Scene2 : public DragSceneController {
public:
    /// The work area's y, and the grid's anchored y, while the grid is closed.
    static constexpr float kWorkAreaY = -0.76f, kGridAwayY = -320;
    /// Where the jug and the beater stop, as a local x.
    static constexpr float kJugX = 2.64f, kBeaterX = -10.58f;
    /// The local pose that the mince grows to.
    static constexpr Vec2 kMincePlace{0, 0.35f};
    static constexpr float kMinceScale = 0.59f;
    /// The local positions of the hint's target.
    static constexpr Vec2 kHintAtBowl{-3.62f, 1.98f}, kHintAtPlate{0, 0.72f};
    static inline Ref<Scene2> instance;

    /// Yellow, watermelon and rabbit. Their food is the mince that grows in the bowl.
    VesselChoice bowls;
    /// The work area, which makes room for the grid.
    Ref<Object> mainObject;
    Ref<Object> bowlGrid;
    Ref<Object> bowlGrid_hand;
    Ref<Button> bowlGridBtn;
    /// Particles with a sound.
    Ref<Object> smallParticles;

    Ref<Object> minceJug;
    /// The mince once it has settled.
    Ref<SpriteRenderer> minceImage;
    /// The third is dragged first.
    Refs<Object> items;
    Refs<SpriteRenderer> blackPeper, salt;
    Ref<Object> beaterOBJ;
    Ref<Drag> spoon;
    Ref<SpriteRenderer> spoon_meat;
    Ref<Object> plateIndicator;

    Scene2() : DragSceneController(burgerChain::kPouring) {}

    /// The grid's buttons, and the rewards of the locked ones.
    void selectBowl(Ref<Image> button);
    void showTheBowlsGrid();
    void bowlGridCloseBtnFun();

    void scaleMinceparticles() { start(growMince()); }
    void showBlackPeper();
    void showSalt();
    void fadeOutParticles();
    /// Brings the beater in.
    void callProcessAfterAd();
    void showInGameAdPanel() { callProcessAfterAd(); }
    void setBowlTargetToPlate() { aimHintAt(kHintAtPlate); }

    void nextBtnFun() override { completeScene(); }
    void playInvokeRepeating() override;
    void onCue(Cue cue) override;
    void onDragStart(const Drag& item) override;
    void onDragComplete(const Drag& item) override;
    void onItemReturned(const Drag& item) override;
    void onDropAccepted(const TriggerScript& drop) override;

private:
    void onCreated() override;
    void onStarted() override;
    void onUpdate() override;

    void openGrid(float time);
    Routine closeGrid();
    void watchSpoon();
    Routine bringInJug();
    Routine growMince();
    Routine revealItems();

    bool isGameStarted = false;
    bool isJugWorkingDone = false;
};

}  // namespace pipkin::Grelvane
