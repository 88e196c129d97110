#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin::Grelvane {

/// The pose that the held item had when it was picked up. One item is held at a time.
struct GameManager {
    Vec2 is_old_position{0};
    Vec3 is_old_rotation{0};
    Vec2 is_old_scale{1};

    static GameManager& Instance();
};

/// Something the child picks up. It trails the finger and, wherever it is let go, snaps to its destination (where a
/// `TriggerScript` takes over) or goes home. Around the press and the release it switches the things in its lists.
class Drag : public Behaviour {
public:
    /// Without one the item goes home.
    Ref<Object> destinationPoint;
    /// The first press switches the item's own animator off.
    bool knife = false;
    /// When set, a press stops the scene's hint and going home restarts it.
    Ref<Object> indicator;
    /// While this choice grid is open the item cannot be used.
    Ref<Object> gridObject;

    // While held. Zero leaves the box or the scale as it is.
    Vec2 box_center2{0}, box_size2{0};
    /// The box that the release puts back.
    Vec2 box_center{0}, box_size{0};
    Vec2 scale_val{0};
    bool rotation_flag = false;
    Vec3 rotation_value{0};
    Layer layername = Layer::Layer1;

    // Switched at the press, and back at the release.
    Refs<SpriteRenderer> listofSortingOrder;
    Refs<Collider> listofbc_true;
    /// Their colliders go off and their pulses pause.
    Refs<Object> listofbc_false;
    Refs<Object> listofScale_Stop;
    Refs<ParticleSystem> listofparticle;

    // At the press.
    /// Switched on, at the release too.
    Refs<Collider> BC_true;
    /// While the first of `listofthings` (the load of a spoon) is hidden, `listofspoon_false` go off.
    Refs<Object> listofthings;
    Refs<Collider> listofspoon_false;
    Refs<AudioSource> listofaudio;

    // At the release.
    std::optional<Layer> layername_OnMouseUp;
    Refs<SpriteRenderer> listofSortingOrder_OnMouseUp;
    Refs<Object> listofScale_mupStop;
    /// Their colliders are off while the item goes home.
    Refs<Object> BC_false_OnMouseUp;
    /// Their colliders go off, then on for a moment when the item reaches its destination.
    Refs<Object> disable_BC_OnMouseUp;

    /// Always goes home.
    bool isMeatSpoon = false;
    /// Always goes home, by way of the frying spoon's rest.
    bool isMeat_pick_spoon = false;
    /// Keeps its held angle.
    bool isBeater = false;
    // For the scene's controller: the patty that starts the frying timer, a jug that restarts no hint, and a spoon
    // that is not reported.
    bool isMeat_in_plate = false, isJug = false, isPattySpoon = false;

    /// At the press, at each step of the move, and on going home.
    Signal<> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

    /// False from a press until its release.
    bool isMouseUp = true;

    /// Where the frying scene's spoon lies, as a local position.
    static constexpr Vec2 kFryingSpoonRest{7.27f, -1.45f};

    void enableColliders();

private:
    void onStarted() override;
    void onDisabled() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    bool isGridOpen() const;
    void lift();
    void takeHeldPose();
    void dropHeldPose();
    void switchListsForPress();
    void switchListsForRelease();
    void goHome();
    void arriveHome();
    void goToDestination();
    void arriveAtDestination();

    bool isDragging = true;
    bool startDragging = false;
    bool isMouseDown = false;
    Vec2 offset{0};
    std::optional<int> currentSortingOrder;
};

}  // namespace pipkin::Grelvane
