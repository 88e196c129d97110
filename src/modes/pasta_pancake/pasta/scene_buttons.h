#pragma once

#include "monetization/funnel_words.h"
#include "platform/behaviour.h"
#include "platform/per_run.h"

namespace pipkin::Pasta {

/// Next and Back of every pasta scene: each leaves by the place in the scene list that its builder found by name.
class loadescene1 : public Behaviour {
public:
    /// True once the scene's completing step has run; cleared when a scene's buttons go, so each visit starts false.
    static inline PerRun<bool> OnComplete;

    bool next = false;
    /// May be empty: the legacy interstitial caller to run first.
    Ref<Object> AdCall;
    /// The place in the scene list that the button leads to.
    int target = -1;

    /// Reports, then leaves for scene `id`.
    void LoadeScene(int id);
    /// What its button calls.
    void press() { LoadeScene(target); }

private:
    void onDisabled() override;
};

/// Shows its object only in a scene played before.
class iScenePlayed1 : public Behaviour {
public:
    std::string SceneName;

    void SetScenePreference();

private:
    void onStarted() override;
};

/// Reports the start of each pasta scene.
class PastaEvents : public Behaviour {
public:
    Ref<Object> myCamera;
    std::string_view Name, key, value;
    std::string scene;

private:
    void onStarted() override;
};

}  // namespace pipkin::Pasta
