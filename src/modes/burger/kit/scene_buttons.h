#pragma once

#include "platform/behaviour.h"
#include "platform/particles.h"
#include "platform/signal.h"

namespace pipkin::Grelvane {

/// A button that starts one of the three dishes, goes back, or goes on. Its loads are direct, with no ad between.
class nxt_btn : public Behaviour {
public:
    /// The object whose button `nxt_fun` disables.
    Ref<Object> nxtbtn;
    /// For a scene with no "finalpart".
    Ref<ParticleSystem> particle;
    /// What `back_fun` and `wait_fun` load.
    std::string scene_name;
    bool adNotShow = false;
    /// Runs as soon as a dish's first scene, or `scene_name`, has been asked for: a card sets here what the
    /// carousel offers next time.
    Action onLoaded;

    void LoadFriesScene();
    void LoadColdDrinkScene();
    /// Celebrates, then loads `scene_name`.
    void wait_fun();
    void back_fun();
    /// Only reports: the scene's own handler does the leaving.
    void nxt_fun();
    void BurgerSetPref();
    /// Only logs.
    void ShowAd();

private:
    void startDish(std::string_view word, std::string_view firstScene);
    Routine loadAfterASecond(std::string scene);
    Routine loadAfterTheFinale();
};

/// Loads a scene at once.
class splash : public Behaviour {
public:
    std::string scene_name;

    void nxt_scene();
};

}  // namespace pipkin::Grelvane
