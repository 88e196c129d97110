#pragma once

#include "modes/burger/kit/controller.h"

namespace pipkin {

/// Runs a scene that begins with a potato to be dragged, and that one of its animations ends.
class PotatoSceneController : public DragSceneController {
public:
    Ref<Collider> potatoCollider;

    void enablePotatoCollider();

    /// The animations move the hint on, not the drops.
    void onDropAccepted(const Grelvane::TriggerScript&) override {}
    void onCue(Cue cue) override;

protected:
    using DragSceneController::DragSceneController;

    void onStarted() override;
};

/// Runs the machine scene: the potato goes in, the button is pressed, and fries drop out.
class Scene11 : public PotatoSceneController {
public:
    Ref<Button> machinebtn;
    struct {
        /// Runs the cutting.
        Ref<Animator> machine;
        Ref<SpriteRenderer> buttonGlow;
    } listofthings;
    Ref<Object> tapIndicator;

    Scene11() : PotatoSceneController(burgerChain::kFriesMachine) {}

    void machine_fun();
    void goigToEndSceneNow() { nextBtnFun(); }
    void goToBackScene_new() { goToBackScene(); }

    void onCue(Cue cue) override;
};

}  // namespace pipkin
