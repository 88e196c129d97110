#pragma once

#include <string_view>

#include "modes/cake/steps/step_kit.h"
#include "platform/graphics.h"
#include "platform/ui.h"

namespace pipkin {

// The fountain cake's first scene: a pan goes on the stove, the stove is lit and a flavour is picked; the pieces
// of that flavour are tipped into the pan, water is poured onto them, and the melted mixture goes into a jug,
// which leaves for the fountain.

/// Picks the pan, lights the stove and picks the flavour. The first play of the level skips the pan choice. Each
/// choice bar goes with its first pick, so that a second pick cannot undo the first.
class CholateMeltingProcess : public Behaviour {
public:
    /// Stored once the level has been played: then the child picks the pan.
    static constexpr std::string_view kPlayedKey = "FisTimeSecondlvl";

    /// The back and front halves of every pan of the scene, and the front halves drawn among the world.
    Refs<SpriteRenderer> paineBackImages, PaineFrontImages, PaineFrontSprite;
    Art PaineBackSP_1, PaineFrontSP_1, PaineBackSP_2, PaineFrontSP_2;
    /// Brings the pan onto the stove.
    Ref<Animator> PaineToolMove;
    Ref<Object> FireOnObjects;
    /// The stove's knob, and the hand on it.
    Ref<Button> FireBtnOn;
    Ref<Object> IndiOfFire;
    Ref<Object> PainSelectBtns, CholateSelectBtns;
    /// What shows the chosen flavour in this scene: the chocolate objects, and the vanilla ones.
    Refs<Object> PaneCholateLayer1, PaneCholateLayer2;
    Refs<SpriteRenderer> CholateOnPlate;
    Art CholateSp1, CholateSp2;
    /// The plate of pieces, whose object starts the next step.
    Ref<Object> cholatePicePlate;
    Ref<Object> topbtns;

    void SelectPaineToolsFun(int index);
    void NextFirOnFun();
    void FireOnFun();
    void SelectCholateFun(int index);

private:
    void onCreated() override;

    bool panPicked_ = false, flavourPicked_ = false;
};

/// The plate of pieces: it waits at its place, and on a tap is lifted over the pan and tips them in; they stay in
/// the pan, behind what is poured on them, and the plate goes back to its place.
class cakePiceDrop : public CakeStep {
public:
    /// The plate, and its anchored places: where it waits, and over the pan.
    Ref<Object> FlourMoveTransform;
    Vec2 FlourInitialPos{0}, FlourTargetPos{0};
    /// The plate's scale as it waits, and over the pan.
    float restScale = 0.5f, pourScale = 0.5f;
    Ref<Object> FlourIndicator;
    /// Marks the plate as ready; the plate's own button takes the tap.
    Ref<Object> DragObject;
    Ref<Button> PlateBtn;
    /// The plate's tilting part, and the tilt.
    Ref<Object> FlourHolds;
    Ref<Animator> FlourAnim;
    /// The pieces, and what holds the pan's content, where they end.
    Ref<Object> PlatepiceHolds, BowlHoldCake;
    /// Where the pieces settle in the pan.
    Vec2 piecesInPan{0};
    Ref<AudioSource> CakePiceDrop, ToolFinash;
    Ref<ParticleSystem> FlourFinishParticle;
    Ref<Object> Nextpart;

    void StartFourMove();
    void FlourBtnClickFun();
    void NextStep();

private:
    void begin() override;
    Routine tipPieces();
    void PlayCelebrationParticleAndSound();
};

/// The water bottle: it waits at its place, and on a tap is lifted over the pan and pours until the pan is full,
/// then goes back to its place.
class WaterDrop : public CakeStep {
public:
    /// The bottle, and its anchored places: where it waits, and over the pan.
    Ref<Object> FlourMoveTransform;
    Vec2 FlourInitialPos{0}, FlourTargetPos{0};
    Ref<Object> FlourIndicator;
    Ref<Object> Dragobejct;
    Ref<Button> BottleBtn;
    Refs<ParticleSystem> waterParticle;
    /// The water in the pan, which grows to its full size, and the water in the bottle, which goes.
    Ref<Object> BowlWaterPart, WaterDropHolds;
    Ref<AudioSource> WaterDropclip, ToolFinash;
    /// The bottle's waiting pulse.
    Ref<Animator> BotlScaleAnim;
    /// The bottle tipping, and the water running from it.
    Ref<Animator> WaterDropAnim, Anim;
    Ref<ParticleSystem> FlourFinishParticle;
    Ref<Object> NextItems;

    void StartFourMove();
    void FlourBtnClickFun();
    void NextStep();

private:
    void begin() override;
    Routine pour();
    void PlayCelebrationParticleAndSound();
};

/// The melted mixture into the jug: the stove and its pan make room, the jug and the pan of mixture come in, a tap
/// pours the one into the other, and the jug leaves for the fountain.
class PureToJugPast : public CakeStep {
public:
    /// The scene that follows.
    static constexpr std::string_view kNextScene = "CholateToFontain";
    /// Where the mixture settles in the jug, in the jug's own pixels.
    static constexpr Vec2 kFilled{-22, -152};

    Ref<Object> Chola, Paine;
    Vec2 BowlTargetPos{0}, PaintTargetPos{0};
    Ref<Object> BigBowl;
    Vec2 BigContaierTargetPos{0}, BigContaierTargetPosEnd{0};
    /// The pan of mixture, and its anchored places: over the jug, past the edge, and on the worktop where it waits;
    /// and its scale there and over the jug.
    Ref<Object> NewBowl;
    Vec2 NewBowlTargetPos{0}, NewBowInitialPos{0}, NewBowlHome{0};
    float homeScale = 0.59f, pourScale = 0.59f;
    Ref<Button> NewBowlBtn;
    Ref<Object> DragObject, NewBowlIndicator;
    Ref<Object> NewBowlHolds;
    Ref<Animator> NewBowlAnim;
    /// The mixture in the pan, chocolate and vanilla, and in the jug.
    Ref<Object> NewBowlHoldsLayer, NewBowlHoldsLayer2, BigBowlHoldslayer, BigBowlHoldslayer2;
    Ref<ParticleSystem> NewBowlParticle, NewBowlParticle2, FinishParticle;
    Ref<AudioSource> FlourDrop, ToolFinash;
    bool canInter = false;

    /// The jug comes in; the controller calls it back when an interstitial was asked for.
    void BigBowlIn();
    void BtnClickFun();
    void NextStep();

private:
    void begin() override;
    Routine panIn();
    Routine pour();
    void PlayCelebrationParticleAndSound();
};

}  // namespace pipkin
