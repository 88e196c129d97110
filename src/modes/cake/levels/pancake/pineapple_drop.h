#pragma once

#include <string_view>
#include <type_traits>

#include "modes/cake/steps/step_kit.h"
#include "platform/tween.h"

namespace pipkin {

/// What wants the presses on another object's collider.
class IMouseDownHandler {
public:
    virtual void OnMouseDownEvent() = 0;

protected:
    IMouseDownHandler() = default;
    ~IMouseDownHandler() = default;
    IMouseDownHandler(const IMouseDownHandler&) = default;
    IMouseDownHandler& operator=(const IMouseDownHandler&) = default;
};

/// Hands a press on its object's collider to whichever behaviour asked for them; with none, a press does nothing.
class MouseBtnWithBoxCollider : public Behaviour {
public:
    /// A behaviour that is an `IMouseDownHandler`, held weakly.
    template <class Handler>
    void setHandler(Handler& handler) {
        static_assert(std::is_base_of_v<IMouseDownHandler, Handler>);
        mouseDownHandler = Ref<Behaviour>(&handler);
    }
    Ref<Behaviour> mouseDownHandler;

private:
    void onPress() override;
};

/// The new level's pineapple juice: a plate with a bowl slides in while a jug waits at its place to be tapped or
/// pressed; then it is lifted over the bowl, tips, pours and sways while the juice rises in the bowl, goes back to
/// its place, and the plate slides out to the level's oven.
class PineAppleDrop : public CakeStep, public IMouseDownHandler {
public:
    /// The scene that follows.
    static constexpr std::string_view kNextScene = "Ovenlvl5";

    /// The jug, and its waiting place and its place over the bowl, as objects whose world positions count.
    Ref<Object> FlourMoveTransform, FlourInitialPos, FlourTargetPos;
    /// The plate with the bowl: it slides in to world x 0 and out to world x 16.
    Ref<Object> BottomPlateMoveOut;
    /// The juice in the upright jug, and in the tilted jug with its stream.
    Ref<Object> Juglayer, JugTigeltLayer;
    Ref<ParticleSystem> PineAppleParticle, DropImpect, FlourFinishParticle;
    /// The juice rising in the bowl.
    Ref<Animator> BowlPartSceleAnim;
    /// The hand, and the tap target with its button, shown while the jug waits.
    Ref<Object> FlourIndicator, Dragobejct;
    Ref<AudioSource> LiquidDropclip, ToolFinash;
    /// Whether the step hands its scene change to the ad protocol.
    bool canInter = false;
    Ref<pipkin::MouseBtnWithBoxCollider> MouseBtnWithBoxCollider;

    void FlourBtnClickFun();
    void OnMouseDownEvent() override { FlourBtnClickFun(); }

    /// Whether the jug waits for its one press.
    bool waitsForPress() const { return waiting_; }

private:
    void begin() override;
    Routine arrive();
    Routine pourJuice();
    Routine putBack();
    void pulse();
    void NextStep();

    Tween moveSequence;
    bool waiting_ = false;
};

}  // namespace pipkin
