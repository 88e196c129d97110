#pragma once

#include "platform/audio.h"
#include "platform/behaviour.h"
#include "platform/particles.h"

namespace pipkin {

/// Answers a tap on an object with a 2D collider: particles, a sound, a short squash and a message to a target.
class ButtonClicked : public Behaviour {
public:
    /// The animation-event hub taps it as soon as it switches the collider on.
    bool AutoClick = false;

    Ref<Object> TragetObject;
    std::string SendMessageToTraget;
    // The message carries the first of these that is set.
    int IntParameter = -1;
    std::string StringParameter = "None";
    Ref<Object> gameObjectParameter;

    Ref<Object> IndicatorOff;
    Ref<ParticleSystem> partcle;
    Ref<AudioSource> snd;
    /// The local scale during the squash.
    Vec3 scale{1};
    /// A tap switches off: the collider and this behaviour; the whole object; the object's idle motion.
    bool deActiveBtn = false;
    bool deActiveGameObj = false;
    bool itweenOff = false;

    /// Everything that a tap does.
    void AutoClicked();
    void ScaleBack() { object().local.scale = scaleintVal; }
    void ParentFalse() { object().parent()->setActive(false); }
    static bool IsPointerOverUIObject();

private:
    void onUpdate() override;
    Message message() const;

    Vec3 scaleintVal{1};
};

}  // namespace pipkin
