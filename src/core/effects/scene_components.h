#pragma once

#include "platform/behaviour.h"
#include "platform/particles.h"
#include "platform/per_run.h"
#include "platform/ui.h"

namespace pipkin {

/// Shows a backdrop for as long as its panel is shown.
class PanelBlackBg : public Behaviour {
public:
    Ref<Object> ScroolBlack;

private:
    void onEnabled() override;
    void onDisabled() override;
};

/// Goes on a hand that shows once in a run: every one after the first hides itself.
class handDisable : public Behaviour {
public:
    static inline PerRun<bool> oneTime{false};

private:
    void onCreated() override;
};

/// Switches a group of buttons on or off together.
class btnhandling : public Behaviour {
public:
    std::vector<Ref<Button>> listofbtn;

    void btn_click(int flag);
};

/// Loads a scene directly, a moment after its button.
class Scene_Loader : public Behaviour {
public:
    Ref<Object> btnobj;
    /// The scene to load.
    std::string name;
    Ref<ParticleSystem> partcle;

    void nxt_Scene();

private:
    Routine wait_nxt();
};

/// Swallows the pieces named "crack1" to "crack11" that fall on it, each with its own splinters.
class CollisionScript : public Behaviour {
    void onContact(Collider& other) override;
};

/// Removes whatever falls into it.
class OverFlowPasta : public Behaviour {
    void onContact(Collider& other) override;
};

}  // namespace pipkin
