#pragma once

#include "modes/cake/steps/step_kit.h"
#include "platform/ui.h"

namespace pipkin {

/// The flour bag: it slides up to the bowl, and on a tap opens and tips its flour in, so that the flour grows in the
/// bowl; then it goes back, and the next step follows.
class FlourDrop : public CakeStep {
public:
    /// The bag; its places off the bowl and over it are anchored positions.
    Ref<Object> FlourMoveTransform;
    Vec2 FlourInitialPos{0}, FlourTargetPos{0};
    /// The bag's own button, which takes taps only while the bag waits over the bowl.
    Ref<Button> Flourbtn;
    /// Marks the bag as ready to tap.
    Ref<Object> Dragobejct;
    Ref<Object> FlourIndicator;
    /// The bag opening, and the bag tipping.
    Ref<Animator> TopFlorAnim, FlourAnim;
    /// The tipping part, turned back upright when the flour is in.
    Ref<Object> FlourHolds;
    /// The flour in the bowl, which grows to its full size.
    Ref<Object> BowlFourPart;
    Ref<ParticleSystem> flourParticle, BowBottomParticle, FlourFinishParticle;
    Ref<AudioSource> flourCame, flourtab, flourDrop, flourOut, ToolFinash;
    Ref<Object> NextItems;
    /// The bag's shadow on the worktop, if it has one there: it goes while the bag is lifted.
    Ref<Object> shadow;
    /// The upright angle of the tipping part.
    float uprightAngle = -49;

    void StartFourMove();
    void FlourBtnClickFun();
    void PlayCelebrationParticleAndSound();
    void NextStep();

private:
    void begin() override;
    Routine pour();
};

/// Sets the batter scene up for its level: a level whose batter has no flour starts with the bowl's flour already
/// in, as the level's own colour, and goes straight to the eggs.
class FlourScene : public Behaviour {
public:
    /// The flour step's object.
    Ref<Object> Four;
    /// The flour in the bowl.
    Ref<Object> FlourBowlLocalScale;
    Ref<Object> egg1, egg2;
    Ref<SpriteRenderer> FourImage;
    Color SugerColor{1, 1, 1, 1};
    Ref<Object> TopBtnActive;
    /// Skips the flour on any level.
    bool ISFlour = false;

private:
    void onCreated() override;
};

}  // namespace pipkin
