#pragma once

#include <vector>

#include "modes/cake/steps/step_kit.h"
#include "modes/cake/switches/boards.h"
#include "modes/cake/switches/cake_snapshot.h"
#include "platform/animator.h"
#include "platform/particles.h"

namespace pipkin {

/// Decorates the coated layer cake: the child picks a topping, holds the cone filler while it pipes the topping's
/// four layers on, picks sprinkles that rain down and stay, then a fruit or Next; a celebration follows and the
/// level goes on. With `IsStickDipOnCake` it only shows the cake as it was decorated earlier in the order.
///
/// Each part runs once: a tap on a part that is over, or a second finish, is ignored, so the order is served and
/// the next scene asked for once.
class DecorationParts : public CakeStep {
public:
    // The cake.
    /// The coating, by coating colour.
    Ref<SpriteRenderer> CoatinglayerImage;
    std::vector<Art> CoatinglayerSp;
    /// The four topping layers: the rim on top, the drips down the side, the line round the middle and the border
    /// at the foot; and their drawings by topping flavour.
    Ref<SpriteRenderer> TopartImage, MiddleCakePartBottomImage, MiddleLineCakeImage, BottomBaseImage;
    std::vector<Art> topcakePart, Middlecakepartbottom, middleLineCakePart, bottomBasePart;
    /// The cake's holder, which the fountain design stands lower and wider.
    Ref<Object> BowlPosition;

    // The topping.
    /// The topping, sprinkle and fruit bars; their trigger "out" sends them away.
    Ref<Animator> TopBtnsAnim, TopBtnsAnim3, TopBtnsAnim2;
    /// The topping bar, shown as the scene starts; a scene that only shows the cake has none.
    Ref<Object> ConsBtns;
    Ref<SpriteRenderer> ConeRendere;
    std::vector<Art> ConeSpriteC;
    Ref<Object> ConeOfFiller;
    Vec2 ConFillerInitialPosition{0}, ConFillerFinalPosition{0};
    Ref<Object> IndicatorConeOfFillerIndicator;
    /// The press area of the filler.
    Ref<Object> ConeFillerBtns;
    /// They pipe only while the filler is held. The last frame of the piping calls `FillConeDone`.
    Ref<Animator> FillerAim, ConeAnim, FillerpartAnim;
    /// The topping's stream from the nozzle.
    Ref<Object> coinBottompart;
    Ref<AudioSource> fillerClip, partFinishClip;
    Ref<ParticleSystem> coneFinishparticel;
    /// The piping is over; a release changes nothing.
    bool canConeDone = false;

    // The sprinkles.
    /// The sprinkle bar.
    Ref<Object> ToBtns3;
    /// The falling sprinkles, by kind.
    Refs<ParticleSystem> particles;
    /// The sprinkles that stay, by kind and then by topping flavour.
    std::vector<particledropHolsclass> particledropHolsclasses;
    Ref<AudioSource> ParticelDropClip;

    // The fruit.
    /// The fruit bar, which Next comes with.
    Ref<Object> ToBtns2;
    Ref<Object> nextBtns;
    /// By fruit.
    Refs<Object> currentFruitSelect;
    /// Drops the fruit onto the cake.
    Ref<Animator> FruitDropAnim;
    Ref<ParticleSystem> coneFinishparticel2;

    // The finish.
    Ref<ParticleSystem> FinalParticle, FinalParticle2;
    Ref<AudioSource> FinishAudioClip, FinishAudioClip2;
    /// Takes the finished cake for Home.
    Ref<DataSaveLvl1And2> dataSaveLvl;
    bool IsStickDipOnCake = false;

    void SelectCoatingLayer(int flavour);
    void OnFillerDown();
    void OnFillerUp();
    /// The piping's last frame.
    void FillConeDone();
    void ParticleDrop(int kind);
    void FruitDrop(int fruit);
    void NextBtnFun();
    /// The pop of something setting off, for animation events.
    void playMoveObect();

    /// Whether the sprinkles have been chosen.
    bool sprinkled() const { return sprinkled_; }
    /// Whether the finish has run.
    bool finished() const { return finished_; }

private:
    void begin() override;

    void showKeptChoices();
    void coneOver();
    void pipe(bool on);
    void coneAway();
    void offerSprinkles();
    void showSprinklesThatStay();
    void offerFruit();
    void fruitLanded();
    void finish();
    /// Hands the level on to the scene's controller.
    void NextMove_1();

    bool held_ = false;
    bool sprinkled_ = false;
    bool finished_ = false;
};

}  // namespace pipkin
