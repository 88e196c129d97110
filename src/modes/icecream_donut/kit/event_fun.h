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

    Refs<Object> listofbc_true;
    Refs<SpriteRenderer> listofsp_true, listofsp_false, listofsp_count, listofalpha_inc;
    Refs<Button> listofbtn_true;
    Refs<Object> listofobj_false, listofobj_true;
    Refs<Animator> listofanime_true, listofanime_false;
    Refs<ParticleSystem> listofparticle_true, listofparticle_false;
    /// A queue: each `TD_BCtrue_fun` arms one.
    Refs<BoxCollider2D> listof2Dbc_true;
    Refs<Object> listofBC_false;
    Refs<AudioSource> listofaudio;

    // The ride of `move_fun`, which the scene may follow from its start.
    Ref<Object> listofmove_obj;
    float move_time = 0;
    Vec2 move_distance{0};
    Action onDeparting;

    Ref<Object> MY_INDICATOR;

    // The end of the scene. `onFinished` reports it as it begins; once the closing effect has run, `onClosed` leaves,
    // or else `scene_name` is loaded.
    std::string scene_name;
    Ref<Object> factoryIceCream, closeEffect;
    Action onFinished, onClosed;

    // Actions on the lists.
    void sptrue_fun() { each::setEnabled(listofsp_true, true); }
    void spfalse_fun() { each::setEnabled(listofsp_false, false); }
    void objtrue_fun() { each::setActive(listofobj_true, true); }
    void obj_false() { each::setActive(listofobj_false, false); }
    void btnsptrue_fun() { each::setEnabled(listofbtn_true, true); }
    void animetrue_fun() { each::setEnabled(listofanime_true, true); }
    /// Ends a step, and tells the scene that this object's turn is over.
    void animator_falsefun();
    void particleplay_fun() { each::play(listofparticle_true); }
    void particlestop_fun() { each::stop(listofparticle_false); }
    void sound_fun() { each::play(listofaudio); }
    /// Makes the objects draggable and lets them pulse.
    void BCtrue_fun();
    void disable_BC_Colliders();
    void TD_BCtrue_fun();
    void count_fun();
    void fade_fun() { start(Color_fade()); }

    // Actions on single objects.
    void setActiveFalseObj() { object().setActive(false); }
    void showIndicator() { MY_INDICATOR->setActive(true); }
    void destroyEventSystem() { destroy(); }
    void move_fun();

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

private:
    void onCreated() override { count = 0; }

    Routine Color_fade();
    void moveObject();
    void onArrival();

    Routine wait_fun();
    void handOnIceCream();
};

}  // namespace pipkin
