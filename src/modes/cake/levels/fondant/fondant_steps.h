#pragma once

#include "modes/cake/steps/egg_breaks.h"
#include "modes/cake/steps/step_kit.h"
#include "platform/tween.h"

namespace pipkin {

/// A tool that waits on the table, wobbling, until it is tapped; then it goes over the bowl, tips its content in
/// and comes back. The flour bag and the milk jug of the fondant level differ only in what fills the bowl and in
/// what follows them.
class TableToolDrop : public CakeStep {
public:
    /// The tool; its waiting place is an anchored position.
    Ref<Object> FlourMoveTransform;
    Vec2 FlourInitialPos{0};
    TapTarget tapTarget() const { return {Dragobejct, FlourIndicator}; }
    Ref<Button> Dragobejct;
    Ref<Object> FlourIndicator;
    /// The waiting tool's wobble, and the tool going over the bowl and tipping.
    Ref<Animator> RoateFlorAnim, FlourAnim;
    /// The tipping part.
    Ref<Object> FlourHolds;
    /// What the tool puts in the bowl.
    Ref<Object> BowlFourPart;
    Ref<ParticleSystem> flourParticle, BowBottomParticle, FlourFinishParticle;
    Ref<AudioSource> flourCame, flourDrop, flourOut, ToolFinash;
    Ref<Object> Shadow, trail;

    void FlourBtnClickFun();

protected:
    /// The tipping part's angle when it stands back upright.
    virtual float uprightAngle() const = 0;
    virtual void onTap() {}
    /// Fills the bowl, starting after a second of pouring.
    virtual Tween fillTheBowl() = 0;
    virtual void NextStep() = 0;

private:
    void begin() override;
    Routine pour();
    Pour pouring() const { return {{flourParticle, BowBottomParticle}, flourDrop}; }
};

/// The flour bag: it opens, and the flour grows in the bowl over the marshmallows.
class FlourDroplvl3 : public TableToolDrop {
public:
    /// The bag opening.
    Ref<Animator> TopFlorAnim;
    /// The marshmallows in the bowl, which the flour covers.
    Refs<SpriteRenderer> MeshMellowPart;
    Ref<Object> NextItems;

private:
    float uprightAngle() const override { return -49; }
    void onTap() override;
    Tween fillTheBowl() override;
    void NextStep() override { activate(NextItems); }
};

/// The milk jug: the milk rises in the bowl, and then the eggs wait to be fetched.
class MalikDrop : public TableToolDrop {
public:
    /// The first egg that waits to be fetched.
    Ref<EggBreaks> eggBreaks;
    bool canInter = false;

    /// The controller's continuation after an interstitial.
    void NextStepAfterAds() { enableStep(eggBreaks); }

private:
    float uprightAngle() const override { return 0; }
    Tween fillTheBowl() override;
    void NextStep() override;
};

/// The bag of marshmallows: it swings over the bowl and drops them in one by one.
class MarchMellowDrop : public CakeStep {
public:
    /// The waiting bag's wobble.
    Ref<Animator> Anim;
    Ref<Button> Dragobejct;
    Ref<Object> Indicator, shadow, trail;
    /// The bag going over the bowl; the trigger "Switch" sends it back.
    Ref<Animator> AnimMove;
    /// Shown in turn.
    Refs<Object> DropObject;
    /// The bowl's content, which the marshmallows join.
    Ref<Object> Parent;
    Ref<AudioSource> MerchMellowDropClip, ToolFinash;
    Ref<ParticleSystem> FinishParticle;
    Ref<Object> NextObjectActive;

    void FlourBtnClickFun();

private:
    void begin() override;
    void StarWorkingOfMarchMellow();
    Routine drop();
    Routine showTheMarshmallows();
};

/// Ends a part of the mixing: the bowl slides away and the next scene follows.
class MixIngredientEndPartOne : public CakeStep {
public:
    Ref<Object> Bowl;
    std::string SceneName;

private:
    void begin() override;
    Routine slideAway();
};

}  // namespace pipkin
