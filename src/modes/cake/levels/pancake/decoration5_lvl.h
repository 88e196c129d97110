#pragma once

#include <string>
#include <vector>

#include "core/kit/lists.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/particles.h"
#include "platform/routine.h"

namespace pipkin {

/// One of the cake's parts that drop onto the stand, and the places where it waits and where it lands.
struct DroppingPart {
    Ref<Object> part, start, target;
    float duration = 0.5f;
};

/// Builds the pancake-stack cake in four choices: a coating piped from a cone while the filler button is held, a
/// shower of decoration pieces, a fruit, and a stand onto which the cake's seven parts drop one after another. The
/// finish button after the pieces skips the fruit and the stand. The level then marks itself played, serves its
/// order and leaves through its controller.
///
/// Each choice runs once: a second tap on a choice of a group that is over, a second end of the coating or a second
/// finish is ignored.
class DecorationLvl5 : public Behaviour {
public:
    // The coating.
    Ref<Object> ConsBtns;
    Ref<Object> ConeOfFiller;
    /// Anchored positions: where the cone pipes from, and where it waits before and after.
    Vec2 ConFillerFinalPosition{0}, ConFillerInitialPosition{0};
    Ref<Object> IndicatorConeOfFillerIndicator;
    Ref<Object> ConeFillerBtns;
    Sound fillerClip;
    /// The icing stream under the nozzle, shown while piping.
    Ref<Object> coinBottompart;
    /// The cone's moving part, its origin at the nozzle, which follows the next blob.
    Ref<Object> cone;
    /// "conP": 1 while piping, 2 when let go or done.
    Ref<Animator> coneAnim;
    /// How much of the way to the next blob the cone goes in a second.
    float speed = 8;
    Refs<Object> cakerItens;
    /// The scale a blob grows to as it lands.
    Vec2 blobScale{1};
    std::vector<Vec2> vec;
    int index = 0, indexMove = 0;
    bool CanConFillStart = false;
    bool canConeDone = false;
    Ref<Object> NotMaskedlayer;
    Ref<Animator> LayerOffw;
    Ref<ParticleSystem> coneFinishparticel, coneFinishparticel2;
    Sound partFinishClip;
    int ClickReferenceInt = 0;
    /// The colours of each coating, swapped into every drawing of it: the blobs, the coating's parts, the finished
    /// layer and the tops of the cake's parts.
    std::vector<std::vector<ColorSwap>> coatingSwaps;
    Refs<SpriteRenderer> coatedLooks;
    Ref<Graphic> streamLine;
    std::vector<Color> streamColours;

    // The decoration pieces.
    Ref<Object> ToBtns3;
    /// By piece.
    Refs<ParticleSystem> particles;
    Sound ParticelDropClip;
    /// The pieces lying on the cake; its children by piece.
    Ref<Object> DropParticle;
    Ref<Object> nextBtns1;

    // The fruit.
    Ref<Object> ToBtns2;
    Refs<Object> currentFruitSelect;
    /// Where a fruit falls from, above its place.
    float fruitFall = 900;

    // The stand and the cake's parts.
    Ref<Object> ToBtns4;
    Refs<Object> Racketed;
    Ref<Object> BowlRect;
    DroppingPart bottomPlate{.duration = 0.6f}, leftCakeBottom{.duration = 0.5f}, rightCakeBottom{.duration = 0.5f},
        centerCakeBottom{.duration = 0.7f}, leftCakeTop{.duration = 0.4f}, rightCakeTop{.duration = 0.4f},
        centerCakeTop{.duration = 0.6f};
    /// What the parts carry of the decoration: the pieces and the fruit, by index.
    Refs<Object> partPieces, partFruits;
    float DropWait = 0.5f;
    /// A template, made at each landing.
    std::string dropEffect;
    float particleOffsetY = -50;
    Sound partFinishClipDroped;
    Ref<ParticleSystem> FinalParticle, FinalParticle5;
    Sound FinishAudioClip;

    void SelectCoatingLayer(int coating);
    void OnFillerDown();
    void OnFillerUp();
    void FillConeDone();
    void ParticleDrop(int piece);
    void FruitDrop(int fruit);
    void SeletedRacketd(int stand);
    void NextBtnFun();
    void NextMove_1();
    void playMoveObect();

    /// Whether the level has been finished, by the stand or the finish button.
    bool finished() const { return finished_; }

private:
    void onStarted() override;
    void onUpdate() override;

    Routine sceneStart();
    void coneOver();
    void pipingStops();
    void showIndicatorAgain();
    Routine laying();
    void coneAway();
    Routine piecesFall(int piece);
    Routine fruitLands(Ref<Object> fruit);
    Routine partsDrop(int stand);
    void dropPart(const DroppingPart& drop, bool landingEffect);
    void landed(Ref<Object> part);
    /// Once.
    void finish();
    Routine finishing();
    Routine squash(Ref<Object> thing);

    TaskHandle laying_;
    bool coatingChosen_ = false, coneIn_ = false, piecesChosen_ = false, fruitChosen_ = false, standChosen_ = false;
    bool finished_ = false, left_ = false;
};

}  // namespace pipkin
