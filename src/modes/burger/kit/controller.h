#pragma once

#include "core/props/scene_controller.h"
#include "modes/burger/kit/chain.h"

namespace pipkin {

namespace Grelvane {
class Drag;
class TriggerScript;
}  // namespace Grelvane

/// What an animation can tell the running scene through `Grelvane::EventFun`.
enum class Cue {
    StepEnded,
    ShowHint,
    FinishScene,
    ShowPepper,
    ShowSalt,
    FadeSpecks,
    GrowMince,
    BringBeater,
    ShowOilClock,
    PlaySmallParticles,
    EnableDrinkMachines,
    StopLips,
};

/// What the twelve scenes of the burger chain do alike: open, complete, and go on or back. A scene that overrides
/// `onCreated` or `onStarted` calls this class's first.
class BurgerController : public SceneController {
public:
    /// The controller of the running scene, if it is one of the chain.
    static Ref<BurgerController> live() { return running; }

    const ChainLink& link() const { return link_; }
    /// Takes the closing effect from the scene's frame, and wires its Next and Back.
    void wire(const SceneFrame& frame);
    /// The same, but leaves Back alone.
    void wireNext(const SceneFrame& frame);

    /// Completes the scene, with a click.
    virtual void nextBtnFun();
    virtual void goToBackScene();
    /// Once per visit, however often it is called: shows the closing effect, stores the done key, reports
    /// "Complete" and leaves 2.5 s later. Returns whether this call did it.
    bool completeScene();

    virtual void onCue(Cue) {}

protected:
    explicit BurgerController(const ChainLink& link);

    /// Shows Next if the scene has been finished before.
    void onCreated() override;
    /// Reports "Start".
    void onStarted() override;

    /// Stores the done key and reports "Complete".
    void recordCompletion() const;
    /// Runs when the closing effect is over.
    virtual void switchTheScene();
    /// Shows a second way on, if there is one and that key is stored.
    static void showIfStored(std::string_view key, Ref<Object> next);

private:
    static inline Ref<BurgerController> running;

    const ChainLink& link_;
};

/// The controller of a scene with things to drag. The kit tells it what the child does through these hooks.
class DragSceneController : public BurgerController {
public:
    static Ref<DragSceneController> live() { return running; }

    /// Reports the item's name with "_drag_Start".
    virtual void onDragStart(const Grelvane::Drag& item);
    /// The item was hidden or lost its drag behaviour. Reports its name with "_drag_Complete".
    virtual void onDragComplete(const Grelvane::Drag& item);
    /// An item with a hint is going home. Restarts the hint.
    virtual void onItemReturned(const Grelvane::Drag&) { playInvokeRepeating(); }
    /// An item has met its target and begins to settle.
    virtual void onItemSettling(Grelvane::TriggerScript&) {}
    /// A drop has set an animation off. Stops the hint and moves it on to the next item.
    virtual void onDropAccepted(const Grelvane::TriggerScript&);

    /// With nothing left to remove, mutes the prompt.
    void removeTheItemIndicatorFromList() override;
    /// Puts the hint's target at a local position.
    void aimHintAt(Vec2 local) const { hints->target->setLocalPosition(local); }
    virtual void resetTargetPosition() { aimHintAt({-0.035f, 0.177f}); }
    virtual void changeTargetPosition() { aimHintAt({4.91f, -0.1f}); }

protected:
    using BurgerController::BurgerController;

    void onCreated() override;

private:
    static inline Ref<DragSceneController> running;
};

/// Raises the Next button of a scene whose work is done, and stores the scene's done key, when its own object first
/// becomes active.
class enableNextBtn : public Behaviour {
public:
    Ref<Object> nextBtn;
    /// The anchored y at which the button is shown.
    float y_value = 0;

private:
    void onStarted() override;
};

/// An inactive object that raises the frame's Next button when it is activated.
Node nextButtonRaiser(const SceneFrame& frame);

}  // namespace pipkin
