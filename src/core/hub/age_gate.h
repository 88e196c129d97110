#pragma once

#include "platform/behaviour.h"
#include "platform/graphics.h"
#include "platform/per_run.h"

namespace pipkin {

/// Asks for the child's age group on the first run, then opens the hub.
class AgeGate : public Behaviour {
public:
    enum class Ages { ageGroup3to5, ageGroup6to8, ageGroup9orAbove };

    /// This run's answer; it is not stored.
    static inline PerRun<Ages> age{Ages::ageGroup3to5};

    Art RadioActive, Radio;
    /// In the order of `Ages`.
    std::vector<Ref<Image>> Buttons;

    void Set3To5() { choose(Ages::ageGroup3to5); }
    void Set6To8() { choose(Ages::ageGroup6to8); }
    void Set9ToAbove() { choose(Ages::ageGroup9orAbove); }
    void Continue();

private:
    void onEnabled() override;
    void choose(Ages group);
};

/// Records that the app has been run.
class PrivcyPolicyPanelDrop : public Behaviour {
    void onCreated() override;
};

}  // namespace pipkin
