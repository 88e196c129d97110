#pragma once

#include <string>

#include "modes/cake/steps/step_kit.h"
#include "modes/cake/switches/cake_snapshot.h"
#include "platform/animator.h"
#include "platform/particles.h"

namespace pipkin {

/// Where the cone starts piping each layer of the skirt, from the top one down, and where it rests and goes.
inline constexpr Vec2 kDollLayerAt[] = {{-95, 444}, {-151.8f, 318.2f}, {-198, 166}};
inline constexpr Vec2 kDollConeRests{274, 698}, kDollConeGone{1700, 698};

/// Dresses the doll cake: a cone pipes the skirt's three layers while the child holds the filler button, two waves
/// of sugar pearls drop onto it, and the doll is set in (or the cake is finished without her). Then the cake is kept
/// for Home and the order is served.
///
/// Each part runs once: its button and its skip go as soon as one of them is tapped, and a second tap, a second
/// finish or a tap on a part already over is ignored.
class Decorelvl4 : public CakeStep {
public:
    // The skirt's layers.
    Ref<Object> cone;
    Vec2 initialPos{0};
    Ref<Object> indicatorCone;
    Ref<Object> BtnOfConeFiller;
    /// The coating, one state per layer chosen by "fillerInt"; its last frames call the layer ends.
    Ref<Animator> FillLayerOnCakeAnim;
    /// The cone squeezing.
    Ref<Animator> FillLayerOnCakeAnimCone;
    Ref<ParticleSystem> Conparticle;
    Ref<Object> ParticleOnDown;
    Ref<AudioSource> FillLayerClip;
    /// The highlight of each layer; only the one to coat next runs.
    Refs<Animator> BlackLayerAnim;
    /// The coated look of each layer.
    Refs<Object> fillayerImage;
    /// A release pauses the filling.
    bool canDownWork = false;
    /// The next press first brings the cone to its layer.
    bool canOnePartDown = false;
    Ref<Object> EndLayer;
    Ref<AudioSource> FinishClip;
    Ref<ParticleSystem> FinishParticle;

    // The sugar pearls.
    Ref<Object> NectDecoDotPart;
    Ref<Object> nextBtns, nextBtns1;
    Ref<Object> HoldsTensile;
    /// Each wave paired by index with its landing points, which stand in for its pearls once they have landed.
    Refs<Object> tensileDropRect, EndPoint;
    Refs<Object> tensileDropRect2, EndPoint2;
    /// The next pearl of a wave.
    int dopEndCount = 0;
    /// Of each pearl's fall and of the doll's flight.
    float speed = 0.6f;
    Ref<AudioSource> ParticelDropClip;
    Ref<ParticleSystem> DotDropPartile;

    // The doll and the finish.
    Ref<Object> NextDecoDropBtn;
    Ref<Object> DecorationpiceHolds;
    Ref<Object> EndDecoPos;
    Ref<ParticleSystem> EndDollDropParticele;
    Ref<AudioSource> FinishAudio;
    Ref<ParticleSystem> EndParticle;
    Ref<DataSaveLvl1And2> dataSaveLvl;
    std::string SceneName;

    void ONFillerDown();
    void OnFillerUp();
    /// The ends of the first, second and third layer's coating.
    void ChangeFillerInt();
    void ChangeFillerInt_2();
    void ChangeFillerInt_3();
    void TensileDropFun();
    /// Skips the pearls.
    void CallingNextBtnFun();
    void DoDecoRationPart();
    /// Finishes without the doll.
    void CallingNextBtnFun2();
    void DotBtnActive();
    void LoadNextScene();

    /// Whether the cake has been finished, with the doll or without.
    bool finished() const { return finished_; }

private:
    void begin() override;

    // Each skips what the scene has not set.
    static void setActive(const Ref<Object>& object, bool on);
    static void switchAnimator(const Ref<Animator>& animator, bool on);
    static void emit(const Ref<ParticleSystem>& particles);
    static void halt(const Ref<ParticleSystem>& particles);

    /// The skirt's layers coated so far, which the level's controller keeps.
    int& layer();
    void coneArrived();
    void offerLayer();
    void fill();
    void offerHandAgain();
    void endLayer();
    void coneBack(bool lastLayer);
    void endOfCoating();
    void coatShown();
    Routine dropDots();
    Routine dropWave(const Refs<Object>& dots, const Refs<Object>& ends);
    void dollLanding();
    Routine finishing();
    void celebrate();
    /// Takes the snapshot and puts the doll part away, once.
    bool finish();

    /// The finger is on the filler button.
    bool held_ = false;
    bool filling_ = false;
    bool dotsTaken_ = false;
    bool finished_ = false;
    bool left_ = false;
    int ownLayers_ = 0;
};

}  // namespace pipkin
