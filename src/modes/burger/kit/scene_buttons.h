#pragma once

#include "platform/behaviour.h"
#include "platform/particles.h"

namespace pipkin::Grelvane {

/// A button that starts one of the three dishes, goes back, or goes on. Its loads are direct, with no ad between.
class nxt_btn : public Behaviour {
public:
    /// A button under a card of one of these names also sets which card the carousel offers next time.
    static constexpr std::string_view kBurgerCard = "burger", kFriesCard = "FriesMaking", kColdDrinkCard = "colddrink";

    /// The object whose button `nxt_fun` disables.
    Ref<Object> nxtbtn;
    /// For a scene with no "finalpart".
    Ref<ParticleSystem> particle;
    /// What `back_fun` and `wait_fun` load.
    std::string scene_name;
    /// The key that `nxt_fun` stores, if `preflag`.
    std::string playrpref;
    bool preflag = false;
    bool adNotShow = false;

    void LoadFriesScene();
    void LoadColdDrinkScene();
    /// Celebrates, then loads `scene_name`.
    void wait_fun();
    void back_fun();
    /// Only reports and stores: the scene's own handler does the leaving.
    void nxt_fun();
    void BurgerSetPref();
    /// Only logs.
    void ShowAd();

private:
    void startDish(std::string_view word, std::string_view firstScene);
    Routine loadAfterASecond(std::string scene);
    Routine loadAfterTheFinale();
    bool isUnder(std::string_view card) const;
};

/// Loads a scene at once.
class splash : public Behaviour {
public:
    std::string scene_name;

    void nxt_scene();
};

}  // namespace pipkin::Grelvane
