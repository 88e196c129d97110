#pragma once

#include "core/kit/lists.h"
#include "platform/behaviour.h"

namespace pipkin {

/// What clips and buttons call to close a scene, play a sound or open a strip of cards to taps.
class animationFunctionCall : public Behaviour {
public:
    static inline Ref<animationFunctionCall> instance;

    /// How often the hand's animation has come round.
    int repeat = 0;
    /// Carries the audio source for `SoundCall`.
    Ref<Object> next;
    bool AutoNext = false;
    std::string sceneName;
    Ref<Object> closeEffect;
    /// Removes the ice cream from the factory before leaving.
    bool isLastIcecreamScene = false;

    void Delay();
    void HandShoping() { ++repeat; }
    /// Stops this object's animator and lets its children take taps.
    void SelectionScrool();
    void LevelSelectDonut(std::string_view scene);
    void SoundCall(Sound clip);
    /// Completes the scene and leaves it behind the closing effect.
    void playCompletionParticles();
    void loadTheScene();

private:
    void onCreated() override;
    void onStarted() override;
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
