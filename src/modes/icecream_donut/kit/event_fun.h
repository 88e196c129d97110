#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

/// What the clips of the ice-cream and donut scenes call at their key frames. A builder fills the lists; each method
/// is one action on one of them, so a step's choreography reads as a row of events.
class EventFun : public Behaviour {
public:
    /// The next entry of `listofsp_count`, shared by the whole scene.
    static inline PerRun<int> count{0};
    /// The factory's ice cream, once it has been handed on.
    static inline Ref<Object> Readyicecream;

    Refs<Object> listofbc_true;
    Refs<SpriteRenderer> listofsp_true, listofsp_false, listofsp_count, listofalpha_inc;
    Refs<Button> listofbtn_true;
    Refs<Object> listofobj_false, listofobj_true, listofscale_resume;
    Refs<Animator> listofanime_true, listofanime_false;
    Refs<ParticleSystem> listofparticle_true, listofparticle_false;
    /// A queue: each `TD_BCtrue_fun` arms one.
    Refs<BoxCollider2D> listof2Dbc_true;
    Refs<Object> listofBC_false;
    Refs<AudioSource> listofaudio;

    // The ride of `move_fun`. The wheels play "C_V_wheel_1" and "C_V_wheel_2" while the belt slides.
    Ref<Object> listofmove_obj, conveyorBelt;
    Ref<Animator> C_B_Wheel1, C_B_Wheel2;
    float conveyorBeltPos_X = 0;
    float move_time = 0;
    Vec2 move_distance{0};
    bool isFactoryScene = false, isConePicking = false, isCreamFilling = false;

    // The character of `char_fun`.
    Ref<Object> obj_anime, char_posobj;
    Vec2 pos{0};

    Refs<SpriteRenderer> listofovenhand_false;
    std::string pref_name;
    bool flagtrue = false;
    Ref<Object> actualRod, MY_INDICATOR;
    Ref<SpriteRenderer> spriteImage;
    Layer spriteLayerID = Layer::Default;

    // The end of the scene.
    std::string scene_name;
    Refs<SpriteRenderer> listofsp_nxtfalse;
    Ref<Object> factoryIceCream, closeEffect;

    // Actions on the lists.
    void sptrue_fun() { each::setEnabled(listofsp_true, true); }
    void spfalse_fun() { each::setEnabled(listofsp_false, false); }
    void objtrue_fun() { each::setActive(listofobj_true, true); }
    void obj_false() { each::setActive(listofobj_false, false); }
    void btnsptrue_fun() { each::setEnabled(listofbtn_true, true); }
    void animetrue_fun() { each::setEnabled(listofanime_true, true); }
    /// Ends a step. In a mixture scene the hints resume and this object, the emptied ingredient, goes.
    void animator_falsefun();
    void particleplay_fun() { each::play(listofparticle_true); }
    void particlestop_fun() { each::stop(listofparticle_false); }
    void sound_fun() { each::play(listofaudio); }
    /// Makes the objects draggable and lets them pulse.
    void BCtrue_fun();
    void scaletrue_fun();
    void disable_BC_Colliders();
    void TD_BCtrue_fun();
    void count_fun();
    void fade_fun() { start(Color_fade()); }

    // Actions on single objects.
    void setActiveFalseObj() { object().setActive(false); }
    void showIndicator() { MY_INDICATOR->setActive(true); }
    void destroyEventSystem() { destroy(); }
    void changeSpriteLayer();
    void enableActualRod() { showRod(true); }
    void disableActualRod() { showRod(false); }
    void char_fun(std::string_view state);
    void move_fun();

    // Stored keys and shared flags.
    void pref_storefun();
    void prefer_fun();
    void flag_true();

    // Steps of the mixture scene.
    void showTheHintNowFun();
    void disableTheHintNow();
    void showInGameAd();
    void showInGameAd_afterlastThreeItems();

    // Stations of the factory.
    void creamSelectionPos();
    void decorationPos_1();
    void decorationPos_2();
    void coneInPlatePos();

    // Celebrations, where the scene has a `MultiRez`.
    void playParticles();
    void InGamePlayParticles_1();
    void InGamePlayParticles_2();
    void InGamePlayParticles_3();
    void InGamePlayParticles_4();
    void InGamePlayParticles_5();
    void InGamePlayParticles_6();

    void showAd();
    void showInGameCounterAd();

    /// Completes the scene, once, and leaves it 4.5 s later.
    void nxt_fun();
    /// Hides the oven's hands; with 1 the scene is left 2 s later.
    void oven_flag(int i);
    void oven_nxt();

private:
    void onCreated() override { count = 0; }

    Routine Color_fade();
    void showRod(bool on);
    void moveObject();
    void onArrival();
    void turnWheels(bool on);

    Routine wait_fun();
    void handOnIceCream();
};

}  // namespace pipkin
