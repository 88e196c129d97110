#pragma once

#include <string>
#include <vector>

#include "core/kit/lists.h"
#include "modes/cake/switches/cake_snapshot.h"
#include "platform/animator.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/particles.h"

namespace pipkin {

/// Decorates the fondant cake in three parts: a flavour piped on by holding the filler cone, a row of sprinkles
/// shaken through a stencil (or skipped), and a piece for the top (or none). Then the cake is kept for Home, and
/// the order is served.
///
/// Each part runs once. Taps that come after a part is over, such as a second shake, a flavour picked while the
/// cone leaves, or a second finish, are ignored.
class DecorationLvl3 : public Behaviour {
public:
    // Flavour filling.
    Ref<Object> FillLayerbtn;
    Ref<SpriteRenderer> TopartImage;
    std::vector<Art> ToppartSp;
    Ref<SpriteRenderer> BottomPart;
    std::vector<Art> BottomPartSp;
    Ref<SpriteRenderer> coneImageSp;
    std::vector<Art> coneSp;
    Ref<Object> ConeOfFiller;
    Vec2 ConFillerInitialPosition{0};
    Vec2 ConFillerFinalPosition{0};
    Ref<Object> IndicatorConeOfFillerIndicator;
    Ref<Object> ConeFillerBtns;
    /// They run only while the filler button is held.
    Ref<Animator> FillerAim, ConeAnim, FillerpartAnim;
    Sound fillerClip;
    Ref<Object> ConParticleOnOf;
    Ref<ParticleSystem> ConeFinishparrticle;
    Sound partFinishClip;

    // Stencil.
    Ref<Object> Stencile;
    Ref<Object> nextBtn1;
    Ref<Object> TensileHolds;
    /// Paired by index with `EndPoint`.
    Refs<Object> tensileDropRect;
    Refs<Object> EndPoint;
    /// Of each drop's fall and of the piece's flight.
    float speed = 0.6f;
    Sound ParticelDropClip;
    Ref<ParticleSystem> DopFinishparrticle;
    /// The drops' picture for each stencil the child may pick.
    std::vector<Art> tensileSp;

    // Decoration piece.
    Ref<Object> NextDecoDropBtn;
    Ref<Object> nextBtn2;
    Refs<Object> Decorationpice;
    Ref<Object> DecorationpiceHolds;
    std::vector<Vec2> DecorationpiceEndPosition;
    Ref<ParticleSystem> CharDropOnCakeParticle;

    // The finish.
    Ref<ParticleSystem> FinishParticle;
    Sound FinishAudio;
    Ref<DataSaveLvl1And2> dataSaveLvl1;
    std::string SceneName = "Home";

    /// The flavour last chosen.
    int ClickReferenceInt = 0;
    /// The filling is over; a release then changes nothing.
    bool CanUpStop = false;
    /// The next drop to fall.
    int dopEndCount = 0;

    void SelectCoatingLayer(int flavour);
    void OnFillerDown();
    void OnFillerUp();
    /// The filling's last frame.
    void FillConeDone();
    /// Gives the drops the stencil's picture, and drops them.
    void SelectTensile(int kind);
    void TensileDropFun();
    void CallingNext1Fun();
    void activebtn2();
    void DecorationPiceDrop(int piece);
    void CallingNext2Fun();
    void LoadNextScene();

    /// Whether the cake has been finished, with a piece or without.
    bool finished() const { return finished_; }

private:
    void onStarted() override;

    void pauseFilling();
    void coneOver();
    void coneAway();
    void hideIndicatorAgain();
    void showIndicatorAgain();
    void dropStencil();
    Routine TensileDrop();
    void pieceLanded();
    Routine finishing();
    void celebrate();
    /// Takes the snapshot, once.
    bool finish();

    bool filling_ = false;
    bool dropped_ = false;
    bool finished_ = false;
    bool left_ = false;
};

}  // namespace pipkin
