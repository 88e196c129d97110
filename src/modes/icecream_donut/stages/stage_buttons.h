#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"

namespace pipkin {

/// The button of a stage card: starts that stage's scene.
class sel_btn : public Behaviour {
public:
    /// The card, which takes no second tap.
    Ref<Object> btn;
    std::string scene_name;
    Ref<Object> closeEffect;
    Ref<Object> handIndicator;

    /// The closing effect, then `btn_click`.
    void startTheScene();
    void btn_click();

private:
    void wait_fun();
};

/// A plain Next or Back button of the ice-cream scenes.
class nxt_btn : public Behaviour {
public:
    static inline Ref<nxt_btn> instance;

    Ref<Object> nxtbtn;
    Ref<ParticleSystem> particle;
    std::string scene_name;
    Refs<SpriteRenderer> listofsp;
    /// Seconds from the tap to the switch.
    float wait_val = 0;

    /// On an object named "back" it reports the scene as skipped.
    void nxt_fun();
    /// Loads the scene at once, with no ad between.
    void back_fun();

private:
    void onStarted() override { instance = this; }
    Routine wait_fun();
};

}  // namespace pipkin
