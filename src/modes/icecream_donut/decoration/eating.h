#pragma once

#include "core/props/scene_controller.h"
#include "platform/per_run.h"

namespace pipkin {

/// How an ice cream moves while it is eaten, and how richly that ends. Both go by the size of its cone.
struct EatingMotion {
    Ref<Animator> biteObj;
    /// States of `biteObj`.
    std::string small_cones_anim, large_cones_anim;
    /// Only the large cones keep these.
    Refs<Object> endingEatingParticles;

    void suitChosenCone() const;
    void disableEndingParticles() const { each::setActive(endingEatingParticles, false); }
};

/// One bite of a dish. The thirteenth completes the scene.
class BiteScript : public Behaviour {
public:
    static constexpr int kBites = 13;
    /// The bites taken in this scene.
    static inline PerRun<int> count{0};

    /// Destroys the ice cream from the factory when the eating ends.
    bool endScene = false;

private:
    void onPress() override;
    void finishEating();
    Routine wait_fun();
};

/// Runs the last scene of the ice-cream mode, in which the factory's ice cream is eaten.
class finalEatingScene : public SceneController {
public:
    EatingMotion eating;
    /// Stands in when no ice cream came from the factory.
    Ref<Object> dummyCone;

    void tapToEatFun_forEvent() { report("Eating_Btn_Clicked"); }
    void disableEndingParticles() { eating.disableEndingParticles(); }
    void goToBackScene();

private:
    void onCreated() override;
    void onStarted() override;
};

/// Destroys the ice cream from the factory, if it is in the scene.
void removeCarriedIceCream();
/// Reports and stores that the ice-cream mode has been played to its end.
void completeIceCreamMode();

}  // namespace pipkin
