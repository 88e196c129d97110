#pragma once

#include "core/kit/lists.h"
#include "core/kit/trigger_mode.h"
#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin::Grelvane {

class Drag;

/// Turns a 3D contact into one step of a scene: the object that carries it (as a rule the dragged item) settles
/// into place and the lists below act, in the order in which they stand.
class TriggerScript : public Behaviour {
public:
    /// How many counting drops there have been since the scene began or the count was last used.
    static inline PerRun<int> val{0};

    TriggerMode triggermode = TriggerMode::ptp;
    /// This object's name or tag, and the other's.
    std::string parent_name, child_name;

    /// The local pose in which a `ptp` match settles. With a zero position the step runs at once.
    Vec2 placePosition{0};
    Vec2 placeScale{1};
    Vec3 placeObjRotation{0};
    /// Moves along with the settling.
    Ref<Object> childOBJ;
    Vec2 child_placePosition{0};

    /// Fades the frying spoon, the first of `listofthings`, back to its rest and puts it away.
    bool scene21_flag = false;
    Refs<Object> listofthings;
    Refs<ParticleSystem> listofpart;
    Refs<Object> listofbc_false;
    Refs<Drag> listofdrag_false;
    /// Put back on the default layer.
    Refs<Object> listofsort_nor;
    Refs<Object> listofScale_Resume, listofScale_Stop;
    /// Pauses the pulses of the two objects that met.
    bool scale_false = false;
    Refs<Button> listofbtn_false, listofbtn_true;
    Refs<AudioSource> listofaudio;

    /// Restarted. Only a drop that has one of these moves the scene's hint on.
    Refs<Animator> listofanimator_true;
    // For the scene's controller: hint the next item at once; with which prompt, and pointing where.
    bool IS_SHOW_NEXT_INDI_SUDDEN = false;
    bool isPattySpoon = false;
    Vec2 changeTargetPosition{0};

    /// Shown, opaque and untinted.
    Refs<SpriteRenderer> listofalpha_sp;
    Refs<Collider> listofbc_true;
    Refs<Object> listofbc_destroy;
    Refs<SpriteRenderer> listofhand_false, listofhand_true;
    /// Pops `listofhand_true` in.
    bool isBurgerSpoon = false;
    bool preference_bool = false;
    std::string preference_name;
    Refs<ParticleSystem> listofparticle_stop;
    /// Rewound to the state `anime_name`, and set going unless `anime_flag`.
    Refs<Animator> listofRebind_anime;
    std::string anime_name;
    bool anime_flag = false;
    /// Each restarted in its own state.
    Refs<Animator> listofRebind_anime2;
    std::vector<std::string> listofanime_name2;
    /// A text holding a number, and what to add to it.
    Ref<Text> machine_txt;
    int money_val = 0;
    /// Loads `scene_name` after a short celebration.
    bool move_next = false;
    std::string scene_name;
    Ref<ParticleSystem> nxt_particle;
    bool obj_move2 = false;
    Ref<Object> move_obj;
    Vec2 pos{0};

    Refs<Object> obj_true;
    /// They fly in from the item, and from its scale too unless `isPattyMakingScene`.
    bool isSmoothSetActiveTrue = false;
    bool isPattyMakingScene = false;
    /// They slide in from a fixed pose under `parentOBJ`, as off a spoon.
    bool isSmoothMoveByChangeParent = false;
    Ref<Object> parentOBJ;

    Refs<Object> obj_false;
    /// They first take the flips of `objToSetPos_beforeSetActiveFalse` and move to this local pose.
    bool isSmoothMoveBeforeSetActiveFalse = false;
    Ref<Object> objToSetPos_beforeSetActiveFalse;
    Vec2 objToSetPos_pos{0};
    Vec3 objToSetPos_rotation{0};
    Vec2 objToSetPos_scale{1};

    /// From 1 up, the drop counts in `val`.
    int count = 0;

    /// The step itself, for the two objects that met.
    void trigger_fun(Ref<Object> parent, Ref<Object> child);
    /// Takes the item out of the child's hands before it settles.
    void destroyTheItemControl();
    void showInGameAdCounter();

private:
    void onContact(Collider& other) override;

    bool matches(const Object& other) const;
    void settle(Collider& other);
    void runStep();
    void switchControls(Ref<Object> parent, Ref<Object> child);
    void startAnimatorsAndHint();
    void switchCollidersAndPictures();
    void rewindAnimators();
    void addMoney();
    void bringIn(Object& thing);
    void takeAway(Object& thing);
    void countDrop();
    Routine wait_fun();
};

/// The flourish before a direct scene load: the scene's "partsnd" sound, and its "finalpart" particles or else
/// `fallback`.
void playFinale(Ref<ParticleSystem> fallback);
/// The same without the sound.
void playFinalParticles(Ref<ParticleSystem> fallback);

}  // namespace pipkin::Grelvane
