#pragma once

#include "core/kit/lists.h"
#include "core/kit/trigger_mode.h"
#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin {

class Drag;

/// An item's drop rule: which target it is for, and everything that happens when it touches that target.
class TriggerScript : public Behaviour {
public:
    /// How many counted items have been dropped since a scene last reset it.
    static inline PerRun<int> val{0};

    TriggerMode triggermode = TriggerMode::ptp;
    /// What the item and its target must be called, or tagged.
    std::string parent_name;
    std::string child_name;
    /// The item is on the shopping list. With `count` above 0, its drop also counts in `val`.
    bool isCartItem = false;
    int count = 0;
    bool isGiveReceiptToCustomer = false;

    /// Unless this is zero, a `ptp` item first glides into the local pose below, and `childOBJ` to this position.
    Vec2 child_placePosition{0};
    Ref<Object> childOBJ;
    Vec2 placePosition{0};
    Vec3 placeObjRotation{0};
    Vec2 placeScale{1};

    // The reaction, in the order in which it runs.
    Refs<ParticleSystem> listofpart;
    Refs<Object> listofbc_false;
    /// The animators of these items are switched off.
    Refs<Drag> listofdrag_false;
    Refs<Object> listofsort_nor;
    /// Their idle motion is paused. In the shop: the item's picture on the list.
    Refs<Object> listofScale_Stop;
    /// Pauses the pulses of the item and its target.
    bool scale_false = false;
    Refs<Button> listofbtn_false;
    Refs<Button> listofbtn_true;
    /// Restarted. Only a drop that has some counts as a placement for the scene.
    Refs<Animator> listofanimator_true;
    Refs<SpriteRenderer> listofalpha_sp;
    Refs<BoxCollider3D> listofbc_true;
    Refs<Object> listofbc_destroy;
    Refs<SpriteRenderer> listofhand_false;
    Refs<SpriteRenderer> listofhand_true;
    bool preference_bool = false;
    std::string preference_name;
    Refs<ParticleSystem> listofparticle_stop;
    /// The answer to a wrong item: each plays `anime_name`, with the sound of the object "WrongSound".
    Refs<Animator> listofRebind_anime;
    std::string anime_name;
    /// `money_val` is added to the number that this object's text shows.
    Ref<Object> machine_txt;
    int money_val = 0;
    /// Resets `val` and, given a `scene_name`, leaves for that scene after a flourish.
    bool move_next = false;
    std::string scene_name;
    Ref<ParticleSystem> nxt_particle;
    /// Puts `move_obj` at the local position `pos`.
    bool obj_move2 = false;
    Ref<Object> move_obj;
    Vec2 pos{0};
    Refs<Object> obj_false;
    /// Shown, if the item has a `Drag`. In the shop: the goods in the trolley, or the cross.
    Refs<Object> obj_true;
    /// They slide in from where the item is.
    bool isSmoothlySetActiveTrue = false;

    /// Kept for the scene; the rule itself does not play them.
    Refs<AudioSource> listofaudio;

    /// The reaction.
    void trigger_fun(Ref<Object> parent, Ref<Object> child);
    void destroyTheItemControl();
    /// Has the shop refuse this product, and its copies, from now on.
    void resetColliderValues();
    /// Ends the item's pulse and brings it back to its first scale.
    void stopAnimatedOBJ();

private:
    void onStarted() override;
    void onContact(Collider& other) override;

    bool matches(const Object& other) const;
    Routine glideIntoPlace(Ref<Object> target);
    void calmDown(Ref<Object> parent, Ref<Object> child);
    void startWhatFollows();
    void switchThings();
    void answerWrongItem();
    bool addMoney();
    void showResults();
    void show(Object& result) const;
    void countItem();
    Routine wait_fun();

    Ref<Object> WrongSound;
    Vec2 vecScale{1};
    TaskHandle placement;
};

}  // namespace pipkin
