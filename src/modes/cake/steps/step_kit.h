#pragma once

#include <string_view>

#include "core/kit/lists.h"
#include "modes/cake/controller/step_hook.h"
#include "platform/behaviour.h"
#include "platform/stage.h"
#include "platform/ui.h"

namespace pipkin {

class GameController;

// What the cake mode's steps share. A step is a behaviour on a scene object: it starts when that object is
// activated, or when the behaviour, switched off in the scene, is enabled by the step before; it chains on by
// activating the next step's object; it reports its start and completion; and the last step of a scene leaves it
// through the controller's ad protocol. Each step class keeps its own fields and rules on top of this.

/// A tap target and the hand over it, which a step offers while it waits and takes away when it is tapped. The
/// target is the button on the thing's own picture, which stays in sight when it no longer takes taps.
struct TapTarget {
    Ref<Button> target;
    Ref<Object> hand;

    void show(bool on) const;
    bool shown() const { return target && target->enabled(); }
};

/// The particles and the looping sound of something that pours: flour, milk, sugar, batter.
struct Pour {
    Refs<ParticleSystem> particles;
    Ref<AudioSource> loop;

    void start(float volume = 1) const;
    void stop() const;
};

/// The shadow of a thing that waits on the worktop to be picked up, on `parent`'s canvas: `width` pixels wide, under
/// its foot, `foot` pixels below `home`, where the thing's middle stands. It follows the thing along the worktop, fades
/// as soon as the thing is lifted and comes back when it is home. Build it before the thing's neighbours there.
Node standingShadow(Node parent, const Ref<Object>& thing, float width, Vec2 home, float foot);

/// What runs only while the child holds a tool down, and pauses where it is when the child lets go: the
/// animations, a looping sound, the particles, what is shown meanwhile, and the vibration.
struct HoldWork {
    Refs<Animator> animators;
    Ref<AudioSource> loop;
    Refs<ParticleSystem> particles;
    Refs<Object> shown;
    bool vibrates = true;

    void run(bool on) const;
};

/// The base of every cake step.
class CakeStep : public Behaviour {
public:
    /// Shows the next step's object, which starts it.
    static void activate(Ref<Object> next);
    /// Enables a step that was switched off in the scene, and shows its object.
    static void enableStep(Ref<Behaviour> next);

    // Sounds. A loop is handed to the controller as well, so that leaving the scene mid-step ends it.
    static void play(Ref<AudioSource> sound, float volume = 1);
    static void loop(Ref<AudioSource> sound, float volume = 1);
    static void stopLoop(Ref<AudioSource> sound);
    static void playClick();
    static void playPopOpen();

    /// Particles and a sound for a step well done.
    static void celebrate(Ref<ParticleSystem> particles, Ref<AudioSource> sound, float volume);
    /// The controller's vibration loop, while there is a controller.
    static void vibrate(bool on);
    /// Freezes a waiting wobble and lets its object settle upright.
    static void settle(Ref<Animator> wobble);
    /// A tool that has arrived swells to `swell` and settles back to `rest`, to show that it is ready.
    static void swellOnArrival(Ref<Object> tool, float swell, float rest);

    /// Whether a step that may ask for an interstitial at its end does.
    static bool asksForAd(bool canInter);
    /// Leaves the scene, or continues in it, through the controller's ad protocol.
    static void leaveThrough(int callBack, std::string_view scene = {}, Ref<Object> next = {});
    /// Goes on with `next` in this scene: at once, or, when the step asks for an ad, once the ad is over. The
    /// controller keeps `next` in `slot` and runs it from call-back `callBack`.
    static void goOnAfterAd(bool canInter, StepHook GameController::*slot, int callBack, const StepHook& next);

protected:
    /// Runs each time the step's object is activated with the step enabled, or the step is enabled.
    virtual void begin() {}
    /// How many times `begin` has run, itself included.
    int starts() const { return starts_; }

private:
    void onEnabled() override;

    int starts_ = 0;
};

}  // namespace pipkin
