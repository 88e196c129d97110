#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"

namespace pipkin {

/// What a Next button calls to close a scene behind the closing effect.
class animationFunctionCall : public Behaviour {
public:
    std::string sceneName;
    Ref<Object> closeEffect;
    /// What the scene does last, before the switch.
    Action onLeaving;

    /// Completes the scene and leaves it behind the closing effect.
    void playCompletionParticles();
    void loadTheScene();
};

/// Sends a row of layers out from a cone to their places, one after the other.
class cakeLayer : public Behaviour {
public:
    Refs<Object> cakerItens;
    Ref<Object> cone;

    void buttonDownFun() { start(spread()); }
    void buttonUpFun() { start(spread()); }

private:
    void onStarted() override;
    Routine spread();

    /// The layers' places in the world.
    std::vector<Vec2> vec;
};

}  // namespace pipkin
